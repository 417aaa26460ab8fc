// What the player is pressing this frame: keys and named axes ("Horizontal", "Vertical",
// "Mouse X", "Mouse Y"). Filled by the window, a gamepad, on-screen controls or a script.
#pragma once

#include <string_view>

namespace kerbside {

enum class Key { LeftShift, Space, Escape, Up, Down, Left, Right, W, A, S, D, C, Count };

class InputState {
  public:
    virtual ~InputState() = default;
    // Smoothed value of an axis, -1 to 1 (mouse axes are unbounded).
    virtual float GetAxis(std::string_view axis) const = 0;
    // The value as the device gives it, without smoothing.
    virtual float GetAxisRaw(std::string_view axis) const = 0;
    virtual bool GetKey(Key key) const = 0;
    virtual void SetCursorLocked(bool locked) = 0;
};

}  // namespace kerbside
