/*
 * Turns pointers on the on-screen driving controls into a TouchDriving state and draws the
 * controls from it. Layout places them for a mode; PointerDown ties a pointer to the control under
 * it as a grip, and PointerMove and PointerUp follow that grip. Dragging writes the wheel and
 * stick values at once, while Update derives the buttons and pedals from the grips and lets
 * released controls return, so it has to run each frame.
 */
#include "DrivingOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/ui/UiPainter.h"

namespace kerbside {

namespace {

constexpr float kArrowSize = 220;
constexpr Point2 kPedalSize{170, 280};
constexpr float kWheelRadius = 230;
constexpr float kStickRadius = 190;
constexpr float kKnobRadius = 80;
constexpr float kHornRadius = 80;
constexpr float kReturnDegreesPerSecond = 540;  // a released wheel centres within a quarter second
constexpr float kTiltDegreesPerSecond = 120;

float Distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool InBox(Point2 p, Point2 center, Point2 size) {
    return std::abs(p.x - center.x) <= size.x / 2 && std::abs(p.y - center.y) <= size.y / 2;
}
// The direction from one point to another, from -180 to 180 with 0 to the right and 90 up; the
// jump at 180 is what DragWheel has to undo.
float AngleDegrees(Point2 from, Point2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}
// Stops exactly at the target instead of passing it: from 5 toward 0 with a step of 9 gives 0.
float MoveToward(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

void DrivingOverlay::Layout(int mode, Point2 e, float scale) {
    // A pointer may hold a control that the new mode does not have, so grips and state go; a mere
    // change of size or scale keeps them.
    if (mode != mode_) Reset();
    mode_ = mode;
    scale_ = scale;
    const Point2 bottomLeft{-e.x, -e.y}, bottomRight{e.x, -e.y};
    auto from = [&](Point2 corner, float x, float y) {
        return Point2{corner.x + x * scale, corner.y + y * scale};
    };
    // Offsets grow with the scale while the corner stays put: at scale 1.5 on half extents of 960
    // by 540 the left arrow lies at (-960 + 285, -540 + 285) = (-675, -255).
    leftArrow_ = from(bottomLeft, 190, 190);
    rightArrow_ = from(bottomLeft, 450, 190);
    steering_ = from(bottomLeft, 300, 300);
    brake_ = from(bottomRight, -430, 200);
    accelerator_ = from(bottomRight, -210, 220);
    // Above the tallest steering control (the wheel), under the HUD's door buttons.
    horn_ = from(bottomLeft, 130, 640);
}

std::optional<DrivingOverlay::Control> DrivingOverlay::ControlAt(Point2 p) const {
    // Pedals and horn are tested in every mode; the switch adds the steering of the current one.
    // Mode 1 has none to press, as it steers by tilt.
    if (InBox(p, accelerator_, {Sized(kPedalSize.x), Sized(kPedalSize.y)})) return Control::Accelerator;
    if (InBox(p, brake_, {Sized(kPedalSize.x), Sized(kPedalSize.y)})) return Control::Brake;
    if (Distance(p, horn_) <= Sized(kHornRadius)) return Control::Horn;
    switch (mode_) {
        case 0:
            if (Distance(p, leftArrow_) <= Sized(kArrowSize) / 2) return Control::LeftArrow;
            if (Distance(p, rightArrow_) <= Sized(kArrowSize) / 2) return Control::RightArrow;
            break;
        case 2:
            if (Distance(p, steering_) <= Sized(kWheelRadius)) return Control::Wheel;
            break;
        case 3:
            if (Distance(p, steering_) <= Sized(kStickRadius)) return Control::Stick;
            break;
        default:
            break;
    }
    return std::nullopt;
}

bool DrivingOverlay::Held(Control control) const {
    return std::any_of(grips_.begin(), grips_.end(),
                       [&](const auto& grip) { return grip.second.control == control; });
}

bool DrivingOverlay::PointerDown(int pointer, Point2 p) {
    const auto control = ControlAt(p);
    if (!control) return false;
    // The starting angle matters to the wheel alone: it turns by the change from here, so a press
    // by itself does not move it. The stick, in contrast, jumps to the pointer at once.
    grips_[pointer] = {*control, AngleDegrees(steering_, p)};
    state_.active = true;
    if (*control == Control::Stick) DragStick(p);
    return true;
}

void DrivingOverlay::PointerMove(int pointer, Point2 p) {
    auto found = grips_.find(pointer);
    // The grip decides, not the place, so a pointer that slides off its control keeps working it,
    // and one that began elsewhere is ignored.
    if (found == grips_.end()) return;
    if (found->second.control == Control::Wheel) DragWheel(found->second, p);
    if (found->second.control == Control::Stick) DragStick(p);
}

void DrivingOverlay::PointerUp(int pointer) { grips_.erase(pointer); }

void DrivingOverlay::DragWheel(Grip& grip, Point2 p) {
    if (Distance(p, steering_) < 20) return;  // too close to the hub to tell the direction
    const float angle = AngleDegrees(steering_, p);
    float turn = grip.lastAngle - angle;  // y is up, so a clockwise drag lowers the angle
    // Takes the short way round where the angle jumps: from 170 to -170 gives 340, which becomes
    // -20, a small turn anticlockwise.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    // Stored before the wheel is clamped, so after dragging past the full turn, the first move
    // back already turns the wheel back.
    grip.lastAngle = angle;
    state_.wheelDegrees = std::clamp(state_.wheelDegrees + turn, -TouchDriving::kFullWheelDegrees,
                                     TouchDriving::kFullWheelDegrees);
}

void DrivingOverlay::DragStick(Point2 p) {
    float x = (p.x - steering_.x) / Sized(kStickRadius), y = (p.y - steering_.y) / Sized(kStickRadius);
    const float length = std::hypot(x, y);
    // Limits the stick to its circle and keeps the direction: (1.2, 1.6) has length 2 and becomes
    // (0.6, 0.8).
    if (length > 1) x /= length, y /= length;
    state_.joystickX = x;
    state_.joystickY = y;
}

void DrivingOverlay::Update(float seconds, float keyboardSteer, std::optional<float> sensorTilt) {
    state_.steerLeft = Held(Control::LeftArrow);
    state_.steerRight = Held(Control::RightArrow);
    state_.brakePedal = Held(Control::Brake);
    state_.accelerator = Held(Control::Accelerator);
    state_.buttons.Set(DrivingButton::Horn, Held(Control::Horn));
    // A frame of 1/60 second takes the wheel 9 degrees toward the centre; the stick below drops to
    // zero in one step.
    if (!Held(Control::Wheel))
        state_.wheelDegrees = MoveToward(state_.wheelDegrees, 0, kReturnDegreesPerSecond * seconds);
    if (!Held(Control::Stick)) state_.joystickX = state_.joystickY = 0;
    // The sensor's tilt is taken as it is, while the keyboard's eases toward its target, 2 degrees
    // in 1/60 second, and back to level when the steering is 0.
    if (sensorTilt)
        state_.tiltDegrees = *sensorTilt;
    else
        state_.tiltDegrees = MoveToward(state_.tiltDegrees, keyboardSteer * TouchDriving::kFullTiltDegrees,
                                        kTiltDegreesPerSecond * seconds);
}

void DrivingOverlay::Reset() {
    // A pointer still down loses its control and has to be pressed again before it steers.
    grips_.clear();
    state_ = {};
}

void DrivingOverlay::Draw(UiPainter& painter) const {
    auto at = [](Point2 p, float degrees = 0) { return Affine2D::Compose(p.x, p.y, degrees, 1, 1); };
    auto pedal = [&](Point2 where, bool held, float height) {
        painter.Shape(at(where), Sized(kPedalSize.x), height, held ? kControlHeld : kControlIdle,
                      UiShape::RoundedRectangle);
        painter.Shape(at(where), Sized(kPedalSize.x) * 0.7f, height * 0.8f, kControlSymbol, UiShape::Picture,
                      UiPicture::Pedal);
    };
    pedal(brake_, state_.brakePedal, Sized(kPedalSize.y) * 0.8f);
    pedal(accelerator_, state_.accelerator, Sized(kPedalSize.y));
    const bool horn = state_.buttons.Held(DrivingButton::Horn);
    painter.Shape(at(horn_), Sized(kHornRadius) * 2, Sized(kHornRadius) * 2,
                  horn ? kControlHeld : kControlIdle, UiShape::Circle);
    painter.Shape(at(horn_), Sized(kHornRadius), Sized(kHornRadius), kControlSymbol, UiShape::Picture,
                  UiPicture::Sound);
    switch (mode_) {
        case 1:
            painter.Shape(at(steering_), Sized(300), Sized(300), kControlIdle, UiShape::Circle);
            // Canvas angles grow anticlockwise while a positive tilt or wheel angle means
            // clockwise, hence the minus sign here and for the wheel.
            painter.Shape(at(steering_, -state_.tiltDegrees), Sized(110), Sized(200), kControlSymbol,
                          UiShape::RoundedRectangle);
            break;
        case 2:
            painter.Shape(at(steering_, -state_.wheelDegrees), Sized(kWheelRadius) * 2,
                          Sized(kWheelRadius) * 2, Held(Control::Wheel) ? kControlHeld : kControlSymbol,
                          UiShape::Picture, UiPicture::SteeringWheel);
            break;
        case 3: {
            painter.Shape(at(steering_), Sized(kStickRadius) * 2, Sized(kStickRadius) * 2, kControlIdle,
                          UiShape::Circle);
            // At full deflection the knob's centre sits on the rim of its base, so half of the
            // knob reaches past it.
            const Point2 knob{steering_.x + state_.joystickX * Sized(kStickRadius),
                              steering_.y + state_.joystickY * Sized(kStickRadius)};
            painter.Shape(at(knob), Sized(kKnobRadius) * 2, Sized(kKnobRadius) * 2,
                          Held(Control::Stick) ? kControlHeld : kControlSymbol, UiShape::Circle);
            break;
        }
        default:
            // The arrow picture points right when unturned, so the left button turns it by 180
            // degrees.
            for (const auto& [where, held, degrees] : {std::tuple{leftArrow_, state_.steerLeft, 180.f},
                                                       std::tuple{rightArrow_, state_.steerRight, 0.f}}) {
                painter.Shape(at(where), Sized(kArrowSize), Sized(kArrowSize),
                              held ? kControlHeld : kControlIdle, UiShape::Circle);
                painter.Shape(at(where, degrees), Sized(kArrowSize) * 0.55f, Sized(kArrowSize) * 0.55f,
                              kControlSymbol, UiShape::Picture, UiPicture::Arrow);
            }
    }
}

}  // namespace kerbside
