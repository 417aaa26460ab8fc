// Adding to a stored count: a sum past the 32-bit range stops at its end, with an error line, rather
// than wrapping a player's balance negative.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/DebugLog.h"

namespace kerbside {

std::int32_t SaturatingAdd(std::int32_t value, std::int32_t addend, DebugLog& log, std::string_view what);

}  // namespace kerbside
