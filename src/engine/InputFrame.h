// The input state of the current frame, written by whatever drives the game (window, gamepad,
// on-screen controls, the scenario console) and read by behaviours. Values hold until changed.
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
    void SetCursorLocked(bool locked) override { cursorLocked_ = locked; }

    void SetAxis(const std::string& axis, float value) { axes_[axis] = value; }
    void SetKey(Key key, bool down) { keys_[static_cast<std::size_t>(key)] = down; }
    bool CursorLocked() const { return cursorLocked_; }

  private:
    std::map<std::string, float, std::less<>> axes_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{};
    bool cursorLocked_ = false;
};

}  // namespace kerbside
