// Where a recorded drive's bus stood after each step it was driven: what a ghost of that drive
// shows beside the player, step for step. The ghost is placed by the count of steps the player's
// bus has been driven, the same count in any run of the same level, so no clock has to agree.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/GameObject.h"

namespace kerbside {

class GhostTrack {
  public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    explicit GhostTrack(int level) : level_(level) {}

    void Note(const GameObject& bus) { poses_.push_back({bus.Position(), bus.Rotation()}); }
    // The pose after the player's `step`th driven step (from 0); the drive's last pose once it has
    // ended, where the ghost waits; nullopt for a track with no steps.
    std::optional<Pose> At(std::size_t step) const;

    int Level() const { return level_; }
    const std::vector<Pose>& Poses() const { return poses_; }

  private:
    int level_;
    std::vector<Pose> poses_;
};

}  // namespace kerbside
