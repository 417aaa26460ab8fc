// The walker's on-screen controls: a stick under the left thumb walks (its throw is the pace), and
// the right half of the screen, outside the UI's buttons, is dragged to look around: across turns
// the walker, up and down tilts its view.
#pragma once

#include <map>

#include "TouchControls.h"
#include "platform/DrivingDevices.h"

namespace kerbside {

class WalkingOverlay final : public TouchControls {
  public:
    // Places the stick against the visible canvas' lower left corner.
    void Layout(Point2 visibleHalfExtent, float scale = 1);
    bool PointerDown(int pointer, Point2 canvasPoint) override;
    void PointerMove(int pointer, Point2 canvasPoint) override;
    void PointerUp(int pointer) override;
    void Draw(UiPainter& painter) const override;
    void Reset() override;

    const TouchWalking& State() const { return state_; }
    // The look is a frame's drag: once the frame has read it, it starts again from nothing.
    void ForgetLook() { state_.lookX = state_.lookY = 0; }

  private:
    enum class Control { Stick, Look };
    struct Grip {
        Control control;
        Point2 last;  // for the look: where the pointer was
    };
    void DragStick(Point2 p);

    float Sized(float units) const { return units * scale_; }

    Point2 stick_;
    float scale_ = 1;
    std::map<int, Grip> grips_;
    TouchWalking state_;
};

}  // namespace kerbside
