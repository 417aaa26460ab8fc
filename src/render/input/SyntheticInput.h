// Touches, key presses, gamepad axes and window events made up by a script, delivered as SDL events
// or devices so they take the very path a phone's touches, a keyboard's keys, a gamepad and the
// system's notices take (UI buttons first, then the driving controls); and the window's own
// switches, for the script to check.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/DrivingDevices.h"

namespace kerbside {

enum class TouchPhase { Down, Move, Up };
enum class PadAxis { LeftX, LeftTrigger, RightTrigger };

class SyntheticInput {
  public:
    virtual ~SyntheticInput() = default;
    // A finger at a point of the 1920x1080 reference canvas (origin at the centre, +y up).
    virtual void Touch(int finger, float canvasX, float canvasY, TouchPhase phase) = 0;
    // A key going down or up, by its name (as docs/scenarios.md lists them for the `key` command);
    // false for a name it does not know.
    virtual bool Key(std::string_view name, bool down) = 0;
    // A gamepad's axis held at `value` (the stick -1 to 1, a trigger 0 to 1), on a virtual
    // controller that is plugged in at the first call.
    virtual void GamepadAxis(PadAxis axis, float value) = 0;
    // A gamepad's button (the handbrake, the horn) held or released, on the same virtual controller.
    virtual void GamepadButton(DrivingButton button, bool down) = 0;
    // "focus-lost", "focus-gained", "background" (the app is about to go there), "foreground";
    // false for a name it does not know.
    virtual bool WindowEvent(std::string_view name) = 0;
    // Draws the UI's text or leaves it out, so a check can see what the text adds to a frame.
    virtual void ShowText(bool shown) = 0;
    // "stats" (the F3 figures shown), "cockpit" (the C view), "fullscreen", "paused" (by focus loss
    // or the background), "controls" (the on-screen driving controls shown), "walk-controls" (the
    // walker's), "shadows" (drawn at the graphics quality chosen), "upright" (a portrait screen: the
    // page asking to turn the phone); empty for a name it does not know.
    virtual std::optional<bool> Switch(std::string_view name) const = 0;
    // The size in pixels the frame is drawn at (the window's drawable).
    virtual std::pair<int, int> DrawnSize() const = 0;
};

}  // namespace kerbside
