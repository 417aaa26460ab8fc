// The life of one ad the local SDK delivered, shared by the ad object the game holds and by the SDK's
// own records of it: destroyed by the game, shown once. Read and written from any thread.
#pragma once

#include <atomic>

namespace kerbside::adsim {

class AdLife {
  public:
    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }
    // A full-screen ad is shown at most once: the first call wins.
    bool TryMarkShown() {
        bool wasShown = false;
        return shown_.compare_exchange_strong(wasShown, true);
    }
    bool CanShow() const { return !destroyed_ && !shown_; }

  private:
    std::atomic<bool> destroyed_ = false;
    std::atomic<bool> shown_ = false;
};

}  // namespace kerbside::adsim
