/*
 * Turns touches handed in by a caller into the touch device of the frame's input, with the
 * controls laid out for a fixed half extent of 960 by 540. Each touch is written through at once;
 * EndFrame then advances the controls by the frame's time.
 */
#include "HeadlessTouch.h"

#include "engine/Runtime.h"
#include "platform/AxisNames.h"

namespace kerbside {

namespace {

constexpr Point2 kReferenceHalfExtent{960, 540};

}  // namespace

void HeadlessTouch::Touch(Runtime& runtime, int finger, Point2 at, TouchPhase phase) {
    touched_ = true;
    controls_.Layout(runtime.Vehicles().MobileControllerMode(), kReferenceHalfExtent);
    switch (phase) {
        case TouchPhase::Down:
            controls_.PointerDown(finger, at);
            break;
        case TouchPhase::Move:
            controls_.PointerMove(finger, at);
            break;
        case TouchPhase::Up:
            controls_.PointerUp(finger);
            break;
    }
    // Zero seconds: the touch reaches the input now, while elapsed time is counted once, in
    // EndFrame.
    Write(runtime, 0);
}

void HeadlessTouch::EndFrame(Runtime& runtime) {
    // Until the first touch the input's touch device is left alone.
    if (!touched_) return;
    controls_.Layout(runtime.Vehicles().MobileControllerMode(), kReferenceHalfExtent);
    Write(runtime, runtime.Time().unscaledDeltaTime);
}

void HeadlessTouch::SceneChanged(Runtime& runtime) {
    if (!touched_) return;
    controls_.Reset();
    runtime.MutableInput().MutableDevices().touch = controls_.State();
}

void HeadlessTouch::Write(Runtime& runtime, float seconds) {
    InputFrame& input = runtime.MutableInput();
    controls_.Update(seconds, input.GetAxisRaw(axis_names::kHorizontal), std::nullopt);
    input.MutableDevices().touch = controls_.State();
}

}  // namespace kerbside
