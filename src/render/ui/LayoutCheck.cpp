/*
 * Gathers a line for each broken layout rule while a frame is drawn. Begin empties the lists, then
 * Text and Element test what they are handed against the screen or its safe area, and Element also
 * remembers the boxes of pressable elements. BannerClearance measures against those boxes, so it
 * has to follow the elements it judges. Boxes are compared in canvas units about the screen's
 * centre.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/DebugLog.h"
#include "platform/GameObject.h"

namespace kerbside {

namespace {

// Rounding of the font's metrics and of the fit to the screen.
constexpr float kTolerance = 1;
// A box shorter than two lines of its text holds a one-line label, which must not wrap.
constexpr float kTwoLines = 2.2f;
// One line of text stands about 1.2 font sizes high; drawn higher than this, a label was wrapped
// by the renderer even where its measured width seemed to fit (the two measure in rounded pixels).
constexpr float kOneLineHigh = 1.6f;

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* at = object.Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

std::string Whole(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

}  // namespace

void LayoutCheck::Begin(const ScreenFrame& frame, float leastControl) {
    frame_ = frame;
    leastControl_ = leastControl;
    problems_.clear();
    pressables_.clear();
}

// Takes the upright box around the four transformed corners, so a turned element counts with the
// room it covers: 100 x 20 turned by 90 degrees gives 20 x 100.
LayoutCheck::Box LayoutCheck::Bounds(const Affine2D& at, Point2 size) {
    Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Point2 p = at.Apply({sx * size.x, sy * size.y});
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
    return box;
}

void LayoutCheck::Inside(const GameObject& object, const Box& box, Point2 half, const char* area) {
    if (box.min.x >= -half.x - kTolerance && box.max.x <= half.x + kTolerance &&
        box.min.y >= -half.y - kTolerance && box.max.y <= half.y + kTolerance)
        return;
    problems_.push_back(PathOf(object) + " reaches outside the " + area + " (" + Whole(box.min.x) + ".." +
                        Whole(box.max.x) + " x " + Whole(box.min.y) + ".." + Whole(box.max.y) + ", the " +
                        area + " is ±" + Whole(half.x) + " x ±" + Whole(half.y) + ")");
}

void LayoutCheck::Text(const GameObject& object, const Affine2D& at, Point2 box, float longestLine,
                       float height, float fontSize, const std::string& text, bool label) {
    // At font size 40 a box under 88 high makes its text a one-line text; a line break in the
    // string itself lifts the rule, even for a label.
    const bool oneLine = (label || box.y < kTwoLines * fontSize) && text.find('\n') == std::string::npos;
    const std::string named = "text \"" + text + "\" of " + PathOf(object);
    // For a label at font size 40, a box 300 wide asks min(20, 30) = 20 a side, one 100 wide
    // min(20, 10) = 10, and one 60 wide falls back to 8.
    const float margin =
        label ? std::max(kTextMargin, std::min(kLabelMarginEms * fontSize, kLabelMarginShare * box.x))
              : kTextMargin;
    // The tests run from width to height and stop at the first that fails, so a text gets one line
    // here at most.
    if (oneLine && longestLine > box.x - 2 * margin + kTolerance)
        problems_.push_back(named + " is " + Whole(longestLine) + " wide in a box of " + Whole(box.x) +
                            " (it must keep " + Whole(margin) + " from each side on one line)");
    else if (oneLine && height > kOneLineHigh * fontSize)
        problems_.push_back(named + " is drawn on more than one line (" + Whole(height) +
                            " high) in a box of " + Whole(box.x) + " wide");
    else if (height > box.y + kTolerance)
        problems_.push_back(named + " is " + Whole(height) + " high in a box of " + Whole(box.y));
    // The extent is capped at the box, so text that spills from its box is not reported here again
    // on that account alone.
    Inside(object, Bounds(at, {std::min(longestLine, box.x), std::min(height, box.y)}), frame_.safeHalf,
           "safe area");
}

void LayoutCheck::Element(const GameObject& object, const Affine2D& at, Point2 size, bool pressable) {
    if (size.x <= 0 || size.y <= 0) return;
    const Box box = Bounds(at, size);
    if (!pressable) return Inside(object, box, frame_.visibleHalf, "screen");
    Inside(object, box, frame_.safeHalf, "safe area");
    const Point2 drawn{box.max.x - box.min.x, box.max.y - box.min.y};
    // Measured after scale and turn. With the default least of 0 this cannot fire.
    if (std::min(drawn.x, drawn.y) < leastControl_ - kTolerance)
        problems_.push_back(PathOf(object) + " is " + Whole(drawn.x) + " x " + Whole(drawn.y) +
                            ", too small for a thumb (at least " + Whole(leastControl_) + " each way here)");
    pressables_.emplace_back(PathOf(object), box);
}

void LayoutCheck::BannerClearance(Point2 center, Point2 size) {
    const Box banner{{center.x - size.x / 2, center.y - size.y / 2},
                     {center.x + size.x / 2, center.y + size.y / 2}};
    for (const auto& [path, box] : pressables_) {
        // Each distance is 0 where the two spans overlap, so an overlap on both gives a gap of 0;
        // 30 across and 40 up give 50, which is under 60 and reported.
        const float dx = std::max({banner.min.x - box.max.x, box.min.x - banner.max.x, 0.f});
        const float dy = std::max({banner.min.y - box.max.y, box.min.y - banner.max.y, 0.f});
        const float gap = std::sqrt(dx * dx + dy * dy);
        if (gap < kThumbWidth)
            problems_.push_back(path + " is " + Whole(gap) + " from the banner (a thumb's width is " +
                                Whole(kThumbWidth) + ")");
    }
}

void LayoutCheck::Report(const std::string& shot, DebugLog& log) const {
    for (const std::string& problem : problems_) log.Error("layout: " + shot + ": " + problem);
}

}  // namespace kerbside
