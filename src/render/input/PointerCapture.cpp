/*
 * Routes pointer presses to whatever they landed on and keeps that choice until release, in a map
 * from pointer id to grip. Landing stores the grip, moving refreshes the position, and release
 * takes the record out and then clicks, lets go or passes the point on to the ad. Drawing reads
 * the same records to find a pushed button.
 */
#include "PointerCapture.h"

#include "engine/Runtime.h"
#include "render/overlays/AdOverlay.h"
#include "render/overlays/TouchControls.h"
#include "render/ui/UiCanvas.h"

namespace kerbside {

void PointerCapture::Down(int id, Point2 at) {
    if (ads_.Modal()) {
        ads_.PointerDown(at);
        pointers_[id] = {Grip::Ad, {}, at};
        return;
    }
    if (UIButton* button = canvas_.ButtonAt(at)) {
        pointers_[id] = {Grip::Button, button, at};
        return;
    }
    if (controls_ && controls_->PointerDown(id, at)) pointers_[id] = {Grip::Controls, {}, at, controls_};
}

bool PointerCapture::Move(int id, Point2 at) {
    auto found = pointers_.find(id);
    if (found == pointers_.end()) return false;
    found->second.at = at;
    if (found->second.grip == Grip::Controls) found->second.controls->PointerMove(id, at);
    return true;
}

bool PointerCapture::Up(Runtime& runtime, int id, Point2 at) {
    auto found = pointers_.find(id);
    if (found == pointers_.end()) return false;
    const Pointer pointer = found->second;
    // The copy is taken and the record erased before the switch runs, so a click that ends up
    // clearing the map finds nothing of this pointer left and cannot upset this method.
    pointers_.erase(found);
    switch (pointer.grip) {
        case Grip::Ad:
            if (adLink_) ads_.PointerUp(at, *adLink_);
            break;
        case Grip::Button:
            if (UIButton* button = pointer.button.Get(); button && canvas_.ButtonAt(at) == button)
                runtime.Press(*button);
            break;
        case Grip::Controls:
            pointer.controls->PointerUp(id);
            break;
    }
    return true;
}

const UIButton* PointerCapture::PressedButton() const {
    for (const auto& [id, pointer] : pointers_)
        if (pointer.grip == Grip::Button && canvas_.ButtonAt(pointer.at) == pointer.button.Get())
            return pointer.button.Get();
    return nullptr;
}

}  // namespace kerbside
