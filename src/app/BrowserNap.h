// A page whose screen would stay as it is for a while puts its loop to sleep on a timer instead of
// the browser's animation frames, which would call it 60 times a second for nothing. Any input the
// page gets (a tap, a key, the pointer, a new size) wakes it at once, so the player is still
// answered within a frame.
#pragma once

#include <chrono>
#include <optional>

namespace kerbside {

class BrowserNap {
  public:
    using Clock = std::chrono::steady_clock;

    // Listens to the page for what must wake the loop (once, however many naps).
    BrowserNap();
    // At a frame's start: how long the loop slept since the frame before (none if it did not).
    Clock::duration Woke();
    // After a frame: sleeps until `quietUntil` if that is more than a couple of frames off, else
    // goes on with every `interval`-th animation frame.
    void After(std::optional<Clock::time_point> quietUntil, int interval);

  private:
    std::optional<Clock::time_point> asleepSince_;
};

}  // namespace kerbside
