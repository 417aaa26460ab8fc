// A line (or lines) of UI text.
#pragma once

#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Color.h"
#include "Component.h"

namespace kerbside {

enum class TextAlign { Left, Center, Right };
// The names follow the enumerators' order, so a new alignment needs its name at the matching
// position.
inline std::vector<std::string> EnumNames(TextAlign) { return {"Left", "Center", "Right"}; }

class UIText : public Described<UIText> {
  public:
    // Defined in PlatformClasses.cpp, where a field added below needs its own entry.
    static const ClassInfo& StaticClass();
    std::string text;
    Color color = Color::White();
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
};

}  // namespace kerbside
