// The driving input of one vehicle for one step, reduced from whichever device drives it
// (keyboard, gamepad, on-screen controls, autopilot), so every source drives the same model.
#pragma once

namespace kerbside {

// What `steer` means. Keys and the on-screen arrows only say "turn" or "let go": the rig turns the
// front wheels at a driver's pace and lets them run back to straight quicker than they went out. An
// analogue device (tilt, the on-screen wheel, a stick, the autopilot) says where the wheels should be.
enum class SteerDevice { Keys, Analogue };

struct VehicleInput {
    float throttle = 0;  // 0 to 1 forward; negative values reverse once the bus has stopped
    float brake = 0;     // 0 to 1
    float steer = 0;     // -1 full left to 1 full right
    bool handbrake = false;
    bool horn = false;  // sounds; it does not drive
    SteerDevice steerDevice = SteerDevice::Keys;
    bool steeringAssist = false;  // the rig counters a slide and takes out the turn left after one

    bool operator==(const VehicleInput&) const = default;
};

}  // namespace kerbside
