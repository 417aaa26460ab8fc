// The F3 overlay: whether the frame figures are shown, and the wall-clock and CPU time of each
// drawn frame measured for them.
#pragma once

#include <chrono>

#include "FrameStats.h"

namespace kerbside {

class UiPainter;

class StatsOverlay {
  public:
    StatsOverlay();

    void Toggle() { shown_ = !shown_; }
    bool Shown() const { return shown_; }
    void Draw(UiPainter& painter) const;
    // A frame was drawn and shown, with that many draw calls, its 3D view at that scale.
    void FrameShown(int drawCalls, float worldScale);

  private:
    FrameStats stats_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point lastFrameEnd_;
    double lastCpu_ = 0;
};

}  // namespace kerbside
