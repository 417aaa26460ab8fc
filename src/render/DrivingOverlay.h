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

#include "Affine2D.h"
#include "platform/DrivingDevices.h"

namespace kerbside {

class UiPainter;

class DrivingOverlay {
  public:
    // Places the controls of `mode` against the visible canvas' corners.
    void Layout(int mode, Point2 visibleHalfExtent);
    // True when a control took the pointer.
    bool PointerDown(int pointer, Point2 canvasPoint);
    void PointerMove(int pointer, Point2 canvasPoint);
    void PointerUp(int pointer);
    // Springs the released wheel and stick back; `sensorTilt` is the device's roll when it has an
    // accelerometer, else `keyboardSteer` (-1 to 1) tilts a virtual phone.
    void Update(float seconds, float keyboardSteer, std::optional<float> sensorTilt);
    void Draw(UiPainter& painter) const;
    const TouchDriving& State() const { return state_; }
    // Lets go of every pointer and centres the controls (no bus, a new scene).
    void Reset();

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

    int mode_ = 0;
    Point2 leftArrow_, rightArrow_, brake_, accelerator_, steering_, horn_;
    std::map<int, Grip> grips_;
    TouchDriving state_;
};

}  // namespace kerbside
