// A pressable UI element bound to a named method of a behaviour on the `target` object
// (the first behaviour there whose class has that method), with an optional integer argument.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Ref.h"

namespace kerbside {

class GameObject;

class UIButton : public Described<UIButton> {
  public:
    static const ClassInfo& StaticClass();
    Ref<GameObject> target;
    std::string method;
    int argument = 0;
    bool hasArgument = false;
    bool interactable = true;
    // The phone's back button (Escape on a desktop) presses this button: each screen marks the one
    // that leads back a screen (or asks before leaving the game).
    bool back = false;
};

}  // namespace kerbside
