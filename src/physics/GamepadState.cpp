#include "GamepadState.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

VehicleInput GamepadState::ToVehicleInput() const {
    if (!connected) return {};
    VehicleInput input;
    const float stick = std::clamp(leftStickX, -1.0f, 1.0f);
    // Rescaled past the dead zone so the smallest deliberate push still steers a little.
    if (std::fabs(stick) > kStickDeadZone)
        input.steer = std::copysign((std::fabs(stick) - kStickDeadZone) / (1 - kStickDeadZone), stick);
    // The left trigger is "back": it brakes while rolling forward and reverses from a stop.
    input.throttle = std::clamp(rightTrigger, 0.0f, 1.0f) - std::clamp(leftTrigger, 0.0f, 1.0f);
    input.handbrake = handbrakeButton;
    return input;
}

}  // namespace kerbside
