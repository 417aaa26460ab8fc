// Where the player's own files live (stored settings, log): SDL's preference path.
#pragma once

#include <string>

namespace kerbside {

// The folder with a trailing '/', or an empty string when the platform gives none.
std::string PlayerFolder();

}  // namespace kerbside
