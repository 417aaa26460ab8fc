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
};

}  // namespace kerbside
