// The window's drawn frame, read back as top-down, opaque RGBA rows (for PNG files).
#pragma once

#include <cstdint>
#include <vector>

#include "RenderWindow.h"

namespace kerbside {

std::vector<std::uint8_t> ReadBackBuffer(WindowSize size);

}  // namespace kerbside
