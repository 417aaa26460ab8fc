// What the player is pressing this frame: keys, named axes ("Horizontal", "Vertical", "Mouse X",
// "Mouse Y") and the driving devices. Filled by the window (keyboard, mouse, touches, gamepad,
// tilt) or a script before the frame's fixed steps.
#pragma once

#include <string_view>

#include "DrivingDevices.h"

namespace kerbside {

enum class Key { LeftShift, Space, Escape, Up, Down, Left, Right, W, A, S, D, C, H, Count };

class InputState {
  public:
    virtual ~InputState() = default;
    // Smoothed value of an axis, -1 to 1 (mouse axes are unbounded). "Horizontal" and "Vertical"
    // also follow the arrows and WASD.
    virtual float GetAxis(std::string_view axis) const = 0;
    // The value as the device gives it, without smoothing.
    virtual float GetAxisRaw(std::string_view axis) const = 0;
    virtual bool GetKey(Key key) const = 0;
    virtual const DrivingDevices& Devices() const = 0;
    virtual void SetCursorLocked(bool locked) = 0;
};

}  // namespace kerbside
