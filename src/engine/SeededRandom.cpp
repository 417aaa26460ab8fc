#include "SeededRandom.h"

#include <string>

namespace kerbside {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (!scripted_.empty()) {
        int value = scripted_.front();
        scripted_.pop_front();
        if (value >= minInclusive && value < maxExclusive) return value;
        log_.Error("Scripted random value " + std::to_string(value) + " lies outside the range asked, [" +
                   std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    }
    // Drawn by hand rather than with a distribution, whose results differ between standard libraries.
    std::uint64_t span = static_cast<std::uint64_t>(std::int64_t(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(generator_() % span));
}

}  // namespace kerbside
