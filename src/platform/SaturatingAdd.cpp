/*
 * Adds in 64 bits, where two 32-bit values cannot overflow, then returns the exact sum or logs an
 * error and returns the limit it passed.
 */
#include "platform/SaturatingAdd.h"

#include <limits>
#include <string>

namespace kerbside {

std::int32_t SaturatingAdd(std::int32_t value, std::int32_t addend, DebugLog& log, std::string_view what) {
    const std::int64_t sum = std::int64_t{value} + addend;
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    if (sum >= kLowest && sum <= kHighest) return static_cast<std::int32_t>(sum);
    // 2147483647 + 1 keeps 2147483647; -2147483648 + -1 keeps -2147483648.
    const std::int64_t kept = sum > kHighest ? kHighest : kLowest;
    log.Error(std::string(what) + ": " + std::to_string(value) + " + " + std::to_string(addend) +
              " is out of range; keeping " + std::to_string(kept));
    return static_cast<std::int32_t>(kept);
}

}  // namespace kerbside
