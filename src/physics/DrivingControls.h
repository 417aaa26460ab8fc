// The frame's driving devices reduced to one VehicleInput per physics step for the player's bus:
// the keyboard through the key axes ("Vertical"/"Horizontal": arrows, WASD; Space brakes; H sounds
// the horn), a gamepad and the on-screen controls of the current mobile-controller mode. The
// strongest request of each channel wins, so an idle device never cancels an active one.
#pragma once

#include "VehicleInput.h"
#include "platform/InputState.h"

namespace kerbside {

class DrivingControls {
  public:
    static constexpr float kTouchDeadZone = 0.08f;
    static constexpr float kStickDeadZone = 0.12f;

    static VehicleInput Read(const InputState& input, int mobileControllerMode);

    static VehicleInput FromKeyboard(const InputState& keyboard);
    // The input of mode 0 to 3; an unknown mode reads as the arrow buttons.
    static VehicleInput FromTouch(const TouchDriving& touch, int mode);
    static VehicleInput FromGamepad(const GamepadDriving& pad);
    static VehicleInput Strongest(const VehicleInput& a, const VehicleInput& b);
};

}  // namespace kerbside
