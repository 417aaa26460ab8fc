// The driving input of one vehicle for one step, reduced from whichever device drives it
// (keyboard, gamepad, on-screen controls, autopilot), so every source drives the same model.
#pragma once

namespace kerbside {

struct VehicleInput {
    float throttle = 0;  // 0 to 1 forward; negative values reverse once the bus has stopped
    float brake = 0;     // 0 to 1
    float steer = 0;     // -1 full left to 1 full right
    bool handbrake = false;
    bool horn = false;  // sounds; it does not drive

    bool operator==(const VehicleInput&) const = default;
};

}  // namespace kerbside
