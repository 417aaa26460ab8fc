// A gamepad's driving controls as the window reads them from SDL's game controller (hot-plugged:
// `connected` goes false when it is pulled). Triggers 0 to 1, stick -1 to 1.
#pragma once

#include "VehicleInput.h"

namespace kerbside {

struct GamepadState {
    static constexpr float kStickDeadZone = 0.12f;

    bool connected = false;
    float leftStickX = 0;
    float rightTrigger = 0;        // accelerate
    float leftTrigger = 0;         // brake, then reverse
    bool handbrakeButton = false;  // the south face button

    VehicleInput ToVehicleInput() const;
};

}  // namespace kerbside
