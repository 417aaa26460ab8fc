// Touches, key presses and the system's notices made up by a script, pushed as SDL events so they
// take the very path a phone's touches, a keyboard's keys and the system's notices take; gamepad
// axes on an SDL virtual controller, read as a plugged-in one is.
#pragma once

#include <string_view>

#include "SyntheticInput.h"

typedef struct _SDL_Joystick SDL_Joystick;

namespace kerbside {

class RenderWindow;
class UiPainter;

class SyntheticEvents {
  public:
    SyntheticEvents(const RenderWindow& window, const UiPainter& painter)
        : window_(window), painter_(painter) {}
    // Pulls the virtual controller, if one was plugged in.
    ~SyntheticEvents();
    SyntheticEvents(const SyntheticEvents&) = delete;
    SyntheticEvents& operator=(const SyntheticEvents&) = delete;

    void Touch(int finger, float canvasX, float canvasY, TouchPhase phase);
    bool Key(std::string_view name, bool down);
    bool WindowEvent(std::string_view name);
    void GamepadAxis(PadAxis axis, float value);
    void GamepadButton(DrivingButton button, bool down);

  private:
    // The virtual controller, plugged in at the first use; null when SDL refuses one.
    SDL_Joystick* Pad();

    const RenderWindow& window_;
    const UiPainter& painter_;
    bool alt_ = false;             // the script holds Alt down
    SDL_Joystick* pad_ = nullptr;  // the virtual controller, once a script holds an axis
};

}  // namespace kerbside
