// A flat UI panel or icon: a coloured shape, optionally drawn from a named built-in picture.
#pragma once

#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Color.h"
#include "Component.h"

namespace kerbside {

enum class ImageShape { Rectangle, RoundedRectangle, Circle };
inline std::vector<std::string> EnumNames(ImageShape) { return {"Rectangle", "RoundedRectangle", "Circle"}; }

class UIImage : public Described<UIImage> {
  public:
    static const ClassInfo& StaticClass();
    Color color = Color::White();
    ImageShape shape = ImageShape::Rectangle;
    std::string picture;  // a built-in picture name ("heart", "lock", "arrow"), or empty
};

}  // namespace kerbside
