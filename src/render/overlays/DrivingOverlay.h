// The on-screen driving controls of the four mobile-controller modes, sized for thumbs, steering
// on the left and pedals on the right:
//   0 arrow buttons   1 tilt (the accelerometer, or the keyboard's steering standing in for it)
//   2 a steering wheel turned by dragging round it   3 a joystick
// and, in every mode, the horn above the steering.
// Each pointer that lands on a control belongs to it until released; the state is read from the
// pointers held, so two thumbs (steer and accelerate) work at once.
#pragma once

#include <map>
#include <optional>

#include "TouchControls.h"
#include "platform/DrivingDevices.h"

namespace kerbside {

class DrivingOverlay final : public TouchControls {
  public:
    // Places the controls of `mode` against the visible canvas' corners, grown by `scale` about them
    // (TouchScale).
    void Layout(int mode, Point2 visibleHalfExtent, float scale = 1);
    bool PointerDown(int pointer, Point2 canvasPoint) override;
    void PointerMove(int pointer, Point2 canvasPoint) override;
    void PointerUp(int pointer) override;
    // Springs the released wheel and stick back; `sensorTilt` is the device's roll when it has an
    // accelerometer, else `keyboardSteer` (-1 to 1) tilts a virtual phone.
    void Update(float seconds, float keyboardSteer, std::optional<float> sensorTilt);
    void Draw(UiPainter& painter) const override;
    const TouchDriving& State() const { return state_; }
    // No bus, a new scene.
    void Reset() override;

  private:
    enum class Control { LeftArrow, RightArrow, Brake, Accelerator, Wheel, Stick, Horn };
    struct Grip {
        Control control;
        float lastAngle = 0;  // for the wheel: the pointer's angle about its centre
    };
    std::optional<Control> ControlAt(Point2 p) const;
    bool Held(Control control) const;
    void DragWheel(Grip& grip, Point2 p);
    void DragStick(Point2 p);

    float Sized(float units) const { return units * scale_; }

    int mode_ = 0;
    float scale_ = 1;
    Point2 leftArrow_, rightArrow_, brake_, accelerator_, steering_, horn_;
    std::map<int, Grip> grips_;
    TouchDriving state_;
};

}  // namespace kerbside
