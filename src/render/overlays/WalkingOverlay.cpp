/*
 * Turns touches into a walking state. A landing pointer is bound to the stick or the look area in
 * a map of grips; later moves follow that binding rather than the pointer's position, until its
 * release. The stick writes a direction that holds until changed, while the look adds up drags
 * until ForgetLook clears them. Layout has to run first, since hit tests and drawing share its
 * centre and scale.
 */
#include "WalkingOverlay.h"

#include <cmath>

#include "render/ui/UiPainter.h"

namespace kerbside {

namespace {

// The same throw as the driving joystick's, so the thumb knows it.
constexpr float kStickRadius = 190;
constexpr float kKnobRadius = 80;
constexpr float kLookHintRadius = 150;

}  // namespace

// Grown about the bottom-left corner, as the driving controls are (TouchScale).
void WalkingOverlay::Layout(Point2 e, float scale) {
    scale_ = scale;
    stick_ = {-e.x + 300 * scale, -e.y + 300 * scale};
}

bool WalkingOverlay::PointerDown(int pointer, Point2 p) {
    Control control = Control::Look;
    // Tested before the half-screen check, so the stick keeps its whole circle even where that
    // crosses the middle.
    if (std::hypot(p.x - stick_.x, p.y - stick_.y) <= Sized(kStickRadius))
        control = Control::Stick;
    else if (p.x < 0)  // the look area is the right half
        return false;
    grips_[pointer] = {control, p};
    state_.active = true;
    if (control == Control::Stick) DragStick(p);
    return true;
}

void WalkingOverlay::PointerMove(int pointer, Point2 p) {
    auto found = grips_.find(pointer);
    if (found == grips_.end()) return;
    Grip& grip = found->second;
    if (grip.control == Control::Stick) {
        DragStick(p);
        return;
    }
    // Adds the step since the last event, so several moves within a frame sum up: x going 500,
    // 510, 530 gives 30.
    state_.lookX += p.x - grip.last.x;
    state_.lookY += p.y - grip.last.y;
    grip.last = p;
}

void WalkingOverlay::PointerUp(int pointer) {
    auto found = grips_.find(pointer);
    if (found == grips_.end()) return;
    // The stick springs back to centre, but a look's collected drag stays for the frame that has
    // yet to read it.
    if (found->second.control == Control::Stick) state_.moveX = state_.moveY = 0;
    grips_.erase(found);
}

void WalkingOverlay::DragStick(Point2 p) {
    float x = (p.x - stick_.x) / Sized(kStickRadius), y = (p.y - stick_.y) / Sized(kStickRadius);
    const float length = std::hypot(x, y);
    // Past the rim the direction is kept and the pace capped: at scale 1, a pull of 285 to the
    // right gives 1.5, cut to 1, while 95 gives 0.5.
    if (length > 1) x /= length, y /= length;
    state_.moveX = x;
    state_.moveY = y;
}

// Also clears the active flag, which PointerUp leaves set.
void WalkingOverlay::Reset() {
    grips_.clear();
    state_ = {};
}

void WalkingOverlay::Draw(UiPainter& painter) const {
    auto at = [](Point2 p, float degrees = 0) { return Affine2D::Compose(p.x, p.y, degrees, 1, 1); };
    bool stickHeld = false, looking = false;
    for (const auto& [pointer, grip] : grips_) (grip.control == Control::Stick ? stickHeld : looking) = true;
    painter.Shape(at(stick_), Sized(kStickRadius) * 2, Sized(kStickRadius) * 2, kControlIdle,
                  UiShape::Circle);
    const Point2 knob{stick_.x + state_.moveX * Sized(kStickRadius),
                      stick_.y + state_.moveY * Sized(kStickRadius)};
    painter.Shape(at(knob), Sized(kKnobRadius) * 2, Sized(kKnobRadius) * 2,
                  stickHeld ? kControlHeld : kControlSymbol, UiShape::Circle);
    // A hint where the look area lies, mirrored across from the stick: turn left or right.
    const Point2 look{-stick_.x, stick_.y};
    painter.Shape(at(look), Sized(kLookHintRadius) * 2, Sized(kLookHintRadius) * 2,
                  looking ? kControlHeld : kControlIdle, UiShape::Ring);
    for (const auto& [dx, degrees] : {std::pair{-1.f, 180.f}, std::pair{1.f, 0.f}})
        painter.Shape(at({look.x + dx * Sized(kLookHintRadius) * 0.45f, look.y}, degrees), Sized(90),
                      Sized(90), kControlSymbol, UiShape::Picture, UiPicture::Arrow);
}

}  // namespace kerbside
