// The F3 overlay's figures: frames per second and milliseconds per frame over the last half
// second, the CPU time the game spent in a frame, the draw calls of the last frame, and the scale
// the 3D view is drawn at.
#pragma once

#include <cstdint>
#include <string>

namespace kerbside {

class UiPainter;

class FrameStats {
  public:
    // One drawn frame: its wall-clock length and the CPU time spent on it, in seconds (NaN where
    // the platform cannot measure CPU time; the overlay then says so).
    void Record(double frameSeconds, double cpuSeconds, int drawCalls);
    void SetWorldScale(float scale) { worldScale_ = scale; }
    void Draw(UiPainter& painter) const;
    std::string Summary() const;

  private:
    double windowSeconds_ = 0;
    double windowCpu_ = 0;
    int windowFrames_ = 0;
    double fps_ = 0;
    double frameMs_ = 0;
    double cpuMs_ = 0;
    int drawCalls_ = 0;
    float worldScale_ = 1;
};

}  // namespace kerbside
