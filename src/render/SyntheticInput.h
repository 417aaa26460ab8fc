// Touches and key presses made up by a script, delivered as SDL events so they take the very path
// a phone's touches and a keyboard's keys take (UI buttons first, then the driving controls).
#pragma once

#include <string_view>

namespace kerbside {

enum class TouchPhase { Down, Move, Up };

class SyntheticInput {
  public:
    virtual ~SyntheticInput() = default;
    // A finger at a point of the 1920x1080 reference canvas (origin at the centre, +y up).
    virtual void Touch(int finger, float canvasX, float canvasY, TouchPhase phase) = 0;
    // A key going down or up, by its name ("escape", "back", "c", "f3", "f11"); false for a name it
    // does not know.
    virtual bool Key(std::string_view name, bool down) = 0;
};

}  // namespace kerbside
