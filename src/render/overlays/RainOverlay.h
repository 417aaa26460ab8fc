// Falling rain drawn over the 3D view as streaks in screen space: a few hundred thin slanted
// quads through the UI painter, one batch with the rest of the UI, so a software renderer keeps
// its frame rate. Each streak falls at its own pace and comes back in at the top at a place of its
// own; the set stays the same from frame to frame, so the rain moves rather than flickers.
#pragma once

#include "render/ui/Affine2D.h"

namespace kerbside {

class UiPainter;

class RainOverlay {
  public:
    // Moves the streaks on by `seconds` of real time.
    void Advance(float seconds) { clock_ += seconds; }
    // `strength` 0 to 1: none to a downpour.
    void Draw(UiPainter& painter, Point2 visibleHalfExtent, float strength) const;

  private:
    double clock_ = 0;
};

}  // namespace kerbside
