/*
 * Feeds touches to the on-screen controls without a window and writes the resulting state into the
 * runtime's input devices. Each touch lays out the controls, passes the finger on and writes at
 * once, while EndFrame advances time. Until the first touch, EndFrame and SceneChanged leave the
 * devices alone.
 */
#include "HeadlessTouch.h"

#include "engine/Runtime.h"
#include "platform/AxisNames.h"
#include "render/scene/CameraChoice.h"

namespace kerbside {

namespace {

constexpr Point2 kReferenceHalfExtent{960, 540};

}  // namespace

void HeadlessTouch::Touch(Runtime& runtime, int finger, Point2 at, TouchPhase phase) {
    touched_ = true;
    TouchControls& controls = LayOut(runtime);
    switch (phase) {
        case TouchPhase::Down:
            controls.PointerDown(finger, at);
            break;
        case TouchPhase::Move:
            controls.PointerMove(finger, at);
            break;
        case TouchPhase::Up:
            controls.PointerUp(finger);
            break;
    }
    // Zero seconds, because several touches may fall in one frame and only EndFrame may let time
    // pass.
    Write(runtime, 0);
}

void HeadlessTouch::EndFrame(Runtime& runtime) {
    if (!touched_) return;
    walking_.ForgetLook();
    LayOut(runtime);
    Write(runtime, runtime.Time().unscaledDeltaTime);
}

void HeadlessTouch::SceneChanged(Runtime& runtime) {
    if (!touched_) return;
    driving_.Reset();
    walking_.Reset();
    // Written straight away, so the new scene does not read controls held in the old one.
    DrivingDevices& devices = runtime.MutableInput().MutableDevices();
    devices.touch = driving_.State();
    devices.walking = walking_.State();
}

// The controls shown, laid out afresh each time: the mode may have changed, or the walker stepped
// out or in, and the controls not shown let go as the window's do.
TouchControls& HeadlessTouch::LayOut(Runtime& runtime) {
    if (CameraChoice::WalkerEye(runtime)) {
        driving_.Reset();
        walking_.Layout(kReferenceHalfExtent);
        return walking_;
    }
    walking_.Reset();
    driving_.Layout(runtime.Vehicles().MobileControllerMode(), kReferenceHalfExtent);
    return driving_;
}

void HeadlessTouch::Write(Runtime& runtime, float seconds) {
    InputFrame& input = runtime.MutableInput();
    driving_.Update(seconds, input.GetAxisRaw(axis_names::kHorizontal), std::nullopt);
    DrivingDevices& devices = input.MutableDevices();
    // Both states are written, so the set that LayOut reset also reads as released.
    devices.touch = driving_.State();
    devices.walking = walking_.State();
}

}  // namespace kerbside
