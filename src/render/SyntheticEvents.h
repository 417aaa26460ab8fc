// Touches, key presses and the system's notices made up by a script, pushed as SDL events so they
// take the very path a phone's touches, a keyboard's keys and the system's notices take.
#pragma once

#include <string_view>

#include "SyntheticInput.h"

namespace kerbside {

class RenderWindow;
class UiPainter;

class SyntheticEvents {
  public:
    SyntheticEvents(const RenderWindow& window, const UiPainter& painter)
        : window_(window), painter_(painter) {}

    void Touch(int finger, float canvasX, float canvasY, TouchPhase phase);
    bool Key(std::string_view name, bool down);
    bool WindowEvent(std::string_view name);

  private:
    const RenderWindow& window_;
    const UiPainter& painter_;
    bool alt_ = false;  // the script holds Alt down
};

}  // namespace kerbside
