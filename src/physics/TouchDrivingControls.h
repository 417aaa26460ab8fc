// What the on-screen driving controls of each mobile-controller mode hold this frame. The window
// draws the controls and writes this state from touches and the tilt sensor; the vehicle
// controller reads it through ToVehicleInput, the same way for every mode.
//   0 arrow buttons: steerLeft/steerRight and the two pedals
//   1 tilt:          the device's roll (tiltDegrees) steers; the pedals drive
//   2 wheel:         an on-screen steering wheel turned to wheelDegrees; the pedals drive
//   3 joystick:      one stick; x steers, y forward accelerates and backward brakes (then reverses)
#pragma once

#include "VehicleInput.h"

namespace kerbside {

struct TouchDrivingControls {
    static constexpr float kFullTiltDegrees = 30;    // roll that gives full steering lock
    static constexpr float kFullWheelDegrees = 135;  // on-screen wheel angle that gives full lock
    static constexpr float kDeadZone = 0.08f;

    bool active = false;  // false until the player touches the controls (desktop never sets it)
    bool steerLeft = false;
    bool steerRight = false;
    bool accelerator = false;
    bool brakePedal = false;
    bool handbrake = false;
    float tiltDegrees = 0;   // positive: right edge of the phone lowered
    float wheelDegrees = 0;  // positive: turned clockwise
    float joystickX = 0;     // -1 to 1, right positive
    float joystickY = 0;     // -1 to 1, up positive

    // The input of mode 0 to 3; an unknown mode reads as the arrow buttons.
    VehicleInput ToVehicleInput(int mode) const;
};

}  // namespace kerbside
