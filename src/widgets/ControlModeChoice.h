// The four on-screen control modes as a row of buttons, the one in use marked: the settings screen
// and the level's pause page show the same row. The mark follows the vehicle controller's mode every
// frame, so it stays right whichever button (this one's or a level's own) changed the mode.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/UIImage.h"

namespace kerbside {

class ControlModeChoice : public Described<ControlModeChoice, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;

    // Mode 0 arrow buttons, 1 tilt, 2 steering wheel, 3 joystick; any other value is ignored.
    void Choose(int mode);

    // The buttons' images, indexed by mode.
    std::vector<Ref<UIImage>> buttons;
    Color chosenColor{0.1f, 0.6f, 0.2f, 1};
    Color otherColor{0.2f, 0.3f, 0.5f, 1};
};

}  // namespace kerbside
