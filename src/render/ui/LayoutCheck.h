// The rules every screen's layout keeps, checked on a drawn frame (the render check turns it on):
// text fits its box without touching its edges or wrapping a one-line label; nothing lies outside
// the screen, and nothing pressable and no text outside the safe area; nothing pressable lies
// within a thumb's width of the banner's place. Each broken rule is one line naming the element.
#pragma once

#include <string>
#include <vector>

#include "Affine2D.h"
#include "UiLayout.h"

namespace kerbside {

class DebugLog;
class GameObject;

class LayoutCheck {
  public:
    // A thumb's width (7 mm on a phone) on the reference canvas.
    static constexpr float kThumbWidth = 60;
    // Room kept between a text and its box's sides.
    static constexpr float kTextMargin = 8;
    // A button's label keeps at least this share of its font size clear at each side, or this share
    // of its button's width where that is less (a symbol on a square button): one that runs to its
    // button's edges reads as squeezed in, even where it fits.
    static constexpr float kLabelMarginEms = 0.5f;
    static constexpr float kLabelMarginShare = 0.1f;

    // `leastControl`: the least a pressable element may measure each way, in canvas units.
    void Begin(const ScreenFrame& frame, float leastControl = 0);
    // A text drawn at `at` in a box of `box` (its own rect, or its button's when smaller), that took
    // `longestLine` unwrapped and `height` as drawn. A button's label is one line.
    void Text(const GameObject& object, const Affine2D& at, Point2 box, float longestLine, float height,
              float fontSize, const std::string& text, bool label);
    // An element drawn at `at` with that size.
    void Element(const GameObject& object, const Affine2D& at, Point2 size, bool pressable);
    // Checks the pressable elements seen since Begin against the banner's place.
    void BannerClearance(Point2 center, Point2 size);
    const std::vector<std::string>& Problems() const { return problems_; }
    // The problems as error lines naming `shot`, the picture they were found in.
    void Report(const std::string& shot, DebugLog& log) const;

  private:
    struct Box {
        Point2 min, max;
    };
    static Box Bounds(const Affine2D& at, Point2 size);
    void Inside(const GameObject& object, const Box& box, Point2 half, const char* area);

    ScreenFrame frame_;
    float leastControl_ = 0;
    std::vector<std::string> problems_;
    std::vector<std::pair<std::string, Box>> pressables_;
};

}  // namespace kerbside
