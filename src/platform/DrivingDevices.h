// The devices that drive the player's bus, as one frame's input holds them: the on-screen controls
// of the current mobile-controller mode, the walker's on-screen controls and the gamepad with its
// driving buttons. The window fills
// it from its events before the frame's fixed steps; physics reduces it to the bus's input, and
// behaviours may read it too (a horn). The on-screen controls of each mode:
//   0 arrow buttons: steerLeft/steerRight and the two pedals
//   1 tilt:          the device's roll (tiltDegrees) steers; the pedals drive
//   2 wheel:         an on-screen steering wheel turned to wheelDegrees; the pedals drive
//   3 joystick:      one stick; x steers, y forward accelerates and backward brakes (then reverses)
#pragma once

#include <array>
#include <cstddef>

namespace kerbside {

// A button that drives (or sounds); a new one is a new name here, and each device that has it
// says where.
enum class DrivingButton { Handbrake, Horn, Count };

class DrivingButtons {
  public:
    bool Held(DrivingButton button) const { return held_[static_cast<std::size_t>(button)]; }
    void Set(DrivingButton button, bool held) { held_[static_cast<std::size_t>(button)] = held; }

  private:
    std::array<bool, static_cast<std::size_t>(DrivingButton::Count)> held_{};
};

struct TouchDriving {
    static constexpr float kFullTiltDegrees = 30;    // roll that gives full steering lock
    static constexpr float kFullWheelDegrees = 135;  // on-screen wheel angle that gives full lock

    bool active = false;  // false until the player touches the controls (desktop never sets it)
    bool steerLeft = false;
    bool steerRight = false;
    bool accelerator = false;
    bool brakePedal = false;
    float tiltDegrees = 0;     // positive: right edge of the phone lowered
    float wheelDegrees = 0;    // positive: turned clockwise
    float joystickX = 0;       // -1 to 1, right positive
    float joystickY = 0;       // -1 to 1, up positive
    DrivingButtons buttons{};  // the horn, shown in every mode
};

// The walker's on-screen controls: a stick that walks and an area dragged to look around. The look
// is the drag of this frame alone, so a finger held still turns nothing.
struct TouchWalking {
    bool active = false;  // false until the player touches the controls
    float moveX = 0;      // -1 to 1, right positive
    float moveY = 0;      // -1 to 1, ahead positive
    float lookX = 0;      // canvas units dragged this frame, right positive
    float lookY = 0;      // up positive
};

// Hot-plugged: `connected` goes false when the pad is pulled. Triggers 0 to 1, stick -1 to 1.
struct GamepadDriving {
    bool connected = false;
    float leftStickX = 0;
    float rightTrigger = 0;    // accelerate
    float leftTrigger = 0;     // brake, then reverse
    DrivingButtons buttons{};  // the handbrake on the south face button, the horn on the left stick's press
};

struct DrivingDevices {
    TouchDriving touch{};
    TouchWalking walking{};
    GamepadDriving gamepad{};
};

}  // namespace kerbside
