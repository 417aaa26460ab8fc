#include "TouchDrivingControls.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

namespace {

float Steering(float amount) {
    const float clamped = std::clamp(amount, -1.0f, 1.0f);
    return std::fabs(clamped) < TouchDrivingControls::kDeadZone ? 0.0f : clamped;
}

}  // namespace

VehicleInput TouchDrivingControls::ToVehicleInput(int mode) const {
    VehicleInput input;
    input.handbrake = handbrake;
    if (mode == 3) {
        input.steer = Steering(joystickX);
        // Pulling the stick back is "back": brake while rolling, then reverse, as the pedal does.
        const float y = std::clamp(joystickY, -1.0f, 1.0f);
        input.throttle = std::fabs(y) < kDeadZone ? 0.0f : y;
        return input;
    }
    // Modes 0 to 2 share the two pedals; the accelerator and the brake pedal held together brake.
    input.throttle = accelerator && !brakePedal ? 1.0f : 0.0f;
    input.brake = brakePedal && accelerator ? 1.0f : 0.0f;
    if (brakePedal && !accelerator) input.throttle = -1.0f;
    switch (mode) {
        case 1:
            input.steer = Steering(tiltDegrees / kFullTiltDegrees);
            break;
        case 2:
            input.steer = Steering(wheelDegrees / kFullWheelDegrees);
            break;
        default:
            input.steer = (steerRight ? 1.0f : 0.0f) - (steerLeft ? 1.0f : 0.0f);
            break;
    }
    return input;
}

}  // namespace kerbside
