// The input state of the current frame, written by whatever drives the game (window, gamepad,
// on-screen controls, the scenario console) and read by behaviours and physics. Values hold until
// changed. The arrows and WASD are the one source of the key axes: a held key counts on
// "Horizontal"/"Vertical" beside a value set directly (a stick, a script), the stronger wins.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/InputState.h"

namespace kerbside {

class InputFrame : public InputState {
  public:
    float GetAxis(std::string_view axis) const override { return GetAxisRaw(axis); }
    float GetAxisRaw(std::string_view axis) const override;
    bool GetKey(Key key) const override { return keys_[static_cast<std::size_t>(key)]; }
    const DrivingDevices& Devices() const override { return devices_; }
    void SetCursorLocked(bool locked) override { cursorLocked_ = locked; }

    void SetAxis(const std::string& axis, float value) { axes_[axis] = value; }
    void SetKey(Key key, bool down) { keys_[static_cast<std::size_t>(key)] = down; }
    DrivingDevices& MutableDevices() { return devices_; }
    bool CursorLocked() const { return cursorLocked_; }

  private:
    float KeyAxis(std::string_view axis) const;

    std::map<std::string, float, std::less<>> axes_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{};
    DrivingDevices devices_;
    bool cursorLocked_ = false;
};

}  // namespace kerbside
