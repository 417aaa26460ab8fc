// On-screen controls that take the pointers landing outside the UI (the bus's, the walker's).
// Each pointer that lands on a control belongs to it until released.
#pragma once

#include "platform/Color.h"
#include "render/ui/Affine2D.h"

namespace kerbside {

class UiPainter;

// One look for every on-screen control: faint when idle, amber while held.
inline constexpr Color kControlIdle{1, 1, 1, 0.35f};
inline constexpr Color kControlHeld{1, 0.85f, 0.3f, 0.7f};
inline constexpr Color kControlSymbol{1, 1, 1, 0.85f};

class TouchControls {
  public:
    virtual ~TouchControls() = default;
    // True when a control took the pointer.
    virtual bool PointerDown(int pointer, Point2 canvasPoint) = 0;
    virtual void PointerMove(int pointer, Point2 canvasPoint) = 0;
    virtual void PointerUp(int pointer) = 0;
    virtual void Draw(UiPainter& painter) const = 0;
    // Lets go of every pointer and centres the controls.
    virtual void Reset() = 0;
};

}  // namespace kerbside
