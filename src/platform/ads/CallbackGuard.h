// Lets callbacks that the SDK raises on its own thread reach a behaviour only while the behaviour lives.
// The SDK may keep a handler long after its owner is gone (a scene unloaded mid-load); a guarded handler
// then does nothing. Revoke waits for a guarded handler that is running, so once it returns none runs.
// The SDK never raises a callback inside one of its own calls, so a handler may call the SDK freely.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace kerbside::ads {

class CallbackGuard {
  public:
    CallbackGuard() = default;
    CallbackGuard(const CallbackGuard&) = delete;
    CallbackGuard& operator=(const CallbackGuard&) = delete;
    ~CallbackGuard() { Revoke(); }

    // Wraps `fn` so that it runs only while this guard has not been revoked.
    template <class Fn>
    auto Guard(Fn fn) const {
        return [life = life_, fn = std::move(fn)](auto&&... args) {
            std::lock_guard lock(life->mutex);
            if (life->alive) fn(std::forward<decltype(args)>(args)...);
        };
    }

    void Revoke() {
        std::lock_guard lock(life_->mutex);
        life_->alive = false;
    }

  private:
    struct Life {
        std::mutex mutex;
        bool alive = true;
    };
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace kerbside::ads
