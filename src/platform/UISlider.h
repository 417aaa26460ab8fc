// A horizontal bar showing a value between minValue and maxValue.
#pragma once

#include "ClassInfo.h"
#include "Color.h"
#include "Component.h"

namespace kerbside {

class UISlider : public Described<UISlider> {
  public:
    static const ClassInfo& StaticClass();
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Color fillColor = {0.2f, 0.8f, 0.3f, 1};
};

}  // namespace kerbside
