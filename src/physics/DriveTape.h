// Where the player's bus's input passes each fixed step on its way to the rig, when a drive is
// recorded or replayed. Recording keeps each step at a replay's resolution and drives the bus with
// exactly what it kept; replaying drives it with the kept steps instead of the devices, and with
// no input once they run out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Replay.h"

namespace kerbside {

class DriveTape {
  public:
    static DriveTape Recording() { return DriveTape({}, true); }
    static DriveTape Playing(std::vector<Replay::Step> steps) { return DriveTape(std::move(steps), false); }

    VehicleInput Pass(const VehicleInput& wanted);
    const std::vector<Replay::Step>& Steps() const { return steps_; }
    bool PlayedOut() const { return !recording_ && next_ >= steps_.size(); }
    // The world's state after each step the tape drove, folded into one hash of the whole drive.
    void NoteState(std::uint64_t stateHash) { driveHash_ = (driveHash_ ^ stateHash) * 1099511628211ull; }
    std::uint64_t DriveHash() const { return driveHash_; }

  private:
    DriveTape(std::vector<Replay::Step> steps, bool recording)
        : steps_(std::move(steps)), recording_(recording) {}

    std::vector<Replay::Step> steps_;
    bool recording_;
    std::size_t next_ = 0;
    std::uint64_t driveHash_ = 14695981039346656037ull;
};

}  // namespace kerbside
