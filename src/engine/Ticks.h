// Exact game time: integer ticks of 1/600000 s, so a 1/60 s frame (10000 ticks), the 0.02 s physics
// step (12000 ticks) and every delay the game uses are whole numbers, and 60 frames make exactly a second.
#pragma once

#include <cmath>
#include <cstdint>

namespace kerbside {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 600000;
inline constexpr Ticks kFixedStepTicks = kTicksPerSecond / 50;
inline constexpr Ticks kFrameTicks60 = kTicksPerSecond / 60;

inline Ticks SecondsToTicks(double seconds) {
    return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond));
}
inline double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

}  // namespace kerbside
