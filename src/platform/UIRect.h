// The size of a UI element in canvas units (a 1920x1080 reference canvas, origin at its centre,
// +y up). The element's position is its object's local position within its parent element.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace kerbside {

class UIRect : public Described<UIRect> {
  public:
    static const ClassInfo& StaticClass();
    float width = 100;
    float height = 100;
};

}  // namespace kerbside
