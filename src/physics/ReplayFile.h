// A replay as a small text file: a header of named values, the button presses, and the player's
// inputs per fixed step, packed: each field's change from the step before, field after field,
// deflated and written in base64 ("packed-steps 2945", then "packed eNrt..." lines), which keeps five
// minutes of an analogue drive within a few kilobytes. Files of the first physics version wrote the
// steps as text runs of equal steps ("40*127,0,-3,4": forty steps alike; "3*,,-2,": three more with
// only the steering changed); those still read. Parsing takes any bytes: what is not a whole,
// well-formed replay is refused with the line at fault, and nothing it reads can make it run long or
// grow without bound.
#pragma once

#include <optional>
#include <string>

#include "Replay.h"
#include "engine/Ticks.h"

namespace kerbside {

class ReplayFile {
  public:
    static constexpr const char* kFirstLine = "kerbside replay";
    static constexpr const char* kLastLine = "end";  // a file cut short is told from a short drive
    static constexpr std::size_t kMostBytes = 4u << 20;
    static constexpr std::uint32_t kMostSteps = 60u * 60 * 50;  // an hour of fixed steps
    static constexpr std::size_t kMostPresses = 10000;
    static constexpr std::size_t kMostStored = 1000;
    // An hour of game time at most, in frames of at most a second: a replay is driven again as fast
    // as the machine runs, and a ghost is traced while its level waits to start.
    static constexpr Ticks kLongestFrame = kTicksPerSecond;
    static constexpr Ticks kLongestDrive = kTicksPerSecond * 60 * 60;

    static std::string Write(const Replay& replay);
    // A time as a replay keeps it (to the millisecond), for comparing a drive with a recorded one.
    static double KeptSeconds(double seconds);
    // The replay, or nullopt with `error` saying where the text stops being one.
    static std::optional<Replay> Parse(const std::string& text, std::string& error);
};

}  // namespace kerbside
