// Which control each pointer (the mouse, a finger) belongs to from the moment it lands until it is
// released: a modal ad takes every pointer, else the UI button under it, else the on-screen
// driving controls while they are on screen. A button is clicked when the pointer that pressed it
// is released over it, as on a phone.
#pragma once

#include <map>

#include "Affine2D.h"
#include "platform/Ref.h"
#include "platform/UIButton.h"

namespace kerbside {

class AdLink;
class AdOverlay;
class DrivingOverlay;
class Runtime;
class UiCanvas;

class PointerCapture {
  public:
    PointerCapture(AdOverlay& ads, UiCanvas& canvas, DrivingOverlay& driving, AdLink* adLink)
        : ads_(ads), canvas_(canvas), driving_(driving), adLink_(adLink) {}

    // Whether a pointer that lands outside the UI takes the driving controls (the bus is shown
    // and the game runs).
    void SetDrivingTouchable(bool touchable) { drivingTouchable_ = touchable; }
    void Down(int pointer, Point2 canvasPoint);
    // Both false for a pointer that holds nothing.
    bool Move(int pointer, Point2 canvasPoint);
    bool Up(Runtime& runtime, int pointer, Point2 canvasPoint);
    // The button a pointer holds down while over it, drawn pushed in; or nullptr.
    const UIButton* PressedButton() const;
    // Lets go of every pointer without clicking (a new scene).
    void Clear() { pointers_.clear(); }

  private:
    enum class Grip { Ad, Button, Driving };
    struct Pointer {
        Grip grip;
        Ref<UIButton> button;
        Point2 at;
    };

    AdOverlay& ads_;
    UiCanvas& canvas_;
    DrivingOverlay& driving_;
    AdLink* adLink_;
    bool drivingTouchable_ = false;
    std::map<int, Pointer> pointers_;
};

}  // namespace kerbside
