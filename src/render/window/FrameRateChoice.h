// Whether the window shows every frame of a 60 Hz screen or every second one. A device that misses
// many 60 Hz frames shows a jerky, wavering picture; 30 steady frames a second look smoother. Frames
// are judged in windows of a second's worth: one with many late frames drops the rate, and only a
// window of frames with plenty to spare raises it again, so that the rate does not swing to and fro.
// A single long frame (a scene loading) counts for no more than one late frame.
#pragma once

namespace kerbside {

class FrameRateChoice {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // A frame later than this missed its screen refresh.
    static constexpr double kLateSeconds = 1.25 * kFrameSeconds;
    // At 30 a second, frames that took less than this would all have kept 60.
    static constexpr double kRoomySeconds = 0.6 * kFrameSeconds;
    static constexpr int kWindowFrames = 60;
    // A window with more late frames than this drops to 30 a second.
    static constexpr int kMostLateFrames = kWindowFrames / 4;

    // How long a frame's work took, the wait for the screen left out where it can be.
    void Took(double seconds);
    // Screen refreshes per frame shown: 1 (60 a second) or 2 (30).
    int Interval() const { return interval_; }

  private:
    int interval_ = 1;
    int frames_ = 0;
    int late_ = 0;
    int roomy_ = 0;
};

}  // namespace kerbside
