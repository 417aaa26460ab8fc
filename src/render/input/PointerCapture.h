// Which control each pointer (the mouse, a finger) belongs to from the moment it lands until it is
// released: a modal ad takes every pointer, else the UI button under it, else the on-screen
// controls on screen (the bus's or the walker's). A button is clicked when the pointer that pressed it
// is released over it, as on a phone.
#pragma once

#include <map>

#include "platform/Ref.h"
#include "platform/UIButton.h"
#include "render/ui/Affine2D.h"

namespace kerbside {

class AdLink;
class AdOverlay;
class Runtime;
class TouchControls;
class UiCanvas;

class PointerCapture {
  public:
    PointerCapture(AdOverlay& ads, UiCanvas& canvas, AdLink* adLink)
        : ads_(ads), canvas_(canvas), adLink_(adLink) {}

    // The controls a pointer that lands outside the UI may take (none: the game is paused, or
    // neither the bus nor the walker is shown). A pointer they hold stays theirs until released.
    void SetTouchControls(TouchControls* controls) { controls_ = controls; }
    void Down(int pointer, Point2 canvasPoint);
    // Both false for a pointer that holds nothing.
    bool Move(int pointer, Point2 canvasPoint);
    bool Up(Runtime& runtime, int pointer, Point2 canvasPoint);
    // The button a pointer holds down while over it, drawn pushed in; or nullptr.
    const UIButton* PressedButton() const;
    // Lets go of every pointer without clicking (a new scene).
    void Clear() { pointers_.clear(); }

  private:
    enum class Grip { Ad, Button, Controls };
    struct Pointer {
        Grip grip;
        Ref<UIButton> button;
        Point2 at;
        TouchControls* controls = nullptr;
    };

    AdOverlay& ads_;
    UiCanvas& canvas_;
    AdLink* adLink_;
    TouchControls* controls_ = nullptr;
    std::map<int, Pointer> pointers_;
};

}  // namespace kerbside
