// When the 3D view is due a new picture, for a scene whose camera asks for fewer pictures a second
// than the screen shows (a menu's backdrop): the frames in between show the last picture under a UI
// drawn fresh. The pictures keep to the asked rate on average, on a screen of any refresh rate, and
// after a stall the next one comes at once rather than in a burst of catching up.
#pragma once

#include <chrono>

namespace kerbside {

class ViewPacing {
  public:
    using Clock = std::chrono::steady_clock;

    // `framesPerSecond` 0 or less: every frame is due.
    bool Due(Clock::time_point now, float framesPerSecond) const;
    // A new picture was drawn at `now`.
    void Drawn(Clock::time_point now, float framesPerSecond);
    // The next frame is due whatever the rate (a new scene, a new window size).
    void Reset() { next_ = {}; }
    // When the next picture is due; the clock's epoch when one is due now.
    Clock::time_point Next() const { return next_; }

  private:
    Clock::time_point next_{};
};

}  // namespace kerbside
