// The size of a UI element in canvas units (a 1920x1080 reference canvas, origin at its centre,
// +y up). The element's position is its object's local position within its parent element.
//
// Screens of other shapes show more of the canvas on one axis. An anchored element keeps its
// distance from the screen's safe area edges (or corner) that it has from the reference canvas's
// edges, so the HUD sits in the corners of a 21:9 phone as it does at 16:9; Stretch covers the
// whole screen (backgrounds, shades).
#pragma once

#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"

namespace kerbside {

enum class UIAnchor { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Stretch };
inline std::vector<std::string> EnumNames(UIAnchor) {
    return {"Center",  "Top",      "Bottom",     "Left",        "Right",
            "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Stretch"};
}

class UIRect : public Described<UIRect> {
  public:
    static const ClassInfo& StaticClass();
    float width = 100;
    float height = 100;
    UIAnchor anchor = UIAnchor::Center;
};

}  // namespace kerbside
