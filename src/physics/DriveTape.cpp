/*
 * Appends while recording and otherwise advances one step per call, so Pass must run exactly once
 * per driven step.
 */
#include "DriveTape.h"

namespace kerbside {

VehicleInput DriveTape::Pass(const VehicleInput& wanted) {
    if (recording_) {
        steps_.push_back(Replay::Step::From(wanted));
        return steps_.back().Input();
    }
    return next_ < steps_.size() ? steps_[next_++].Input() : VehicleInput{};
}

}  // namespace kerbside
