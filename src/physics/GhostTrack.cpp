/*
 * Clamps a step past the end to the last pose; the empty check keeps size() - 1 from wrapping.
 */
#include "GhostTrack.h"

namespace kerbside {

std::optional<GhostTrack::Pose> GhostTrack::At(std::size_t step) const {
    if (poses_.empty()) return std::nullopt;
    return poses_[step < poses_.size() ? step : poses_.size() - 1];
}

}  // namespace kerbside
