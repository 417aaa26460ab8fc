// Every device that can drive the player's bus, reduced to one VehicleInput per physics step:
// the keyboard through the input state ("Vertical"/"Horizontal" axes, arrows, WASD, Space
// brakes), a gamepad and the on-screen controls of the current mobile-controller mode. The
// strongest request of each channel wins, so an idle device never cancels an active one.
#pragma once

#include "GamepadState.h"
#include "TouchDrivingControls.h"
#include "VehicleInput.h"
#include "platform/InputState.h"

namespace kerbside {

class DrivingControls {
  public:
    GamepadState gamepad;
    TouchDrivingControls touch;

    VehicleInput Read(const InputState& keyboard, int mobileControllerMode) const;

    static VehicleInput FromKeyboard(const InputState& keyboard);
    static VehicleInput Strongest(const VehicleInput& a, const VehicleInput& b);
};

}  // namespace kerbside
