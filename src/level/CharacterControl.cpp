/*
 * Turns mouse, key and touch input into looking and walking each frame. Start finds the camera
 * child and the character controller that Look and Walk then rely on. Yaw turns the whole body
 * while pitch tilts only the camera, so looking up or down never changes the walking direction.
 */
#include "CharacterControl.h"

#include <algorithm>

#include "platform/AxisNames.h"
#include "platform/ClassBuilder.h"
#include "platform/InputState.h"
#include "platform/World.h"

namespace kerbside {

namespace {
constexpr float kPitchLimit = 70;
constexpr float kSprintFactor = 1.6f;
// A drag across half the reference canvas (960 units) turns the walker about 145 degrees.
constexpr float kTouchLookDegreesPerUnit = 0.15f;
}  // namespace

const ClassInfo& CharacterControl::StaticClass() {
    static const ClassInfo info =
        DescribeClass<CharacterControl>("CharacterControl", [](ClassBuilder<CharacterControl>& c) {
            c.Field("speed", &CharacterControl::speed)
                .Field("sensitivity", &CharacterControl::sensitivity)
                .Field("xRotation", &CharacterControl::xRotation)
                .Field("cam", &CharacterControl::cam)
                .Field("charController", &CharacterControl::charController);
        });
    return info;
}

// Each step out takes the mouse again: stepping in lets it go.
void CharacterControl::OnEnable() { world().Input().SetCursorLocked(true); }

void CharacterControl::Start() {
    charController = Owner().GetComponent<CharacterController>();
    cam = Owner().FindChild("Camera");
}

// Looking comes first so that walking goes along the new heading.
void CharacterControl::Update() {
    Look();
    Walk();
}

void CharacterControl::Look() {
    const InputState& input = world().Input();
    const TouchWalking& touch = input.Devices().walking;
    // Only the mouse is scaled by frame time; a drag counts by its length. At sensitivity 100 and
    // a 0.02 s frame, a mouse value of 1 turns 2 degrees, and a drag of 10 units turns 1.5.
    const float turn = sensitivity * world().Time().deltaTime;
    xRotation -= input.GetAxisRaw(axis_names::kMouseY) * turn + touch.lookY * kTouchLookDegreesPerUnit;
    // Only the camera's angle is limited: with xRotation at 90 it shows 70, and the view moves
    // again once xRotation is back below 70.
    cam->SetLocalEulerAngles({std::clamp(xRotation, -kPitchLimit, kPitchLimit), 0, 0});
    Owner().Rotate(
        {0, input.GetAxisRaw(axis_names::kMouseX) * turn + touch.lookX * kTouchLookDegreesPerUnit, 0});
}

void CharacterControl::Walk() {
    const InputState& input = world().Input();
    GameObject& body = Owner();
    const TouchWalking& touch = input.Devices().walking;
    // Stick and keys add up, and the clamp stops a diagonal (1, 1), about 1.41 long, from being
    // faster than walking straight.
    const Vector3 direction = (body.Right() * (input.GetAxis(axis_names::kHorizontal) + touch.moveX) +
                               body.Forward() * (input.GetAxis(axis_names::kVertical) + touch.moveY))
                                  .ClampedLength(1);
    const float pace = input.GetKey(Key::LeftShift) ? speed * kSprintFactor : speed;
    charController->SimpleMove(direction * pace);
}

}  // namespace kerbside
