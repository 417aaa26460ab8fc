// One event of an ad (loaded, clicked, paid, ...): the handlers the game attaches and the SDK raises.
// The game attaches on its main thread while the SDK raises on its own, so the list is locked; handlers
// run outside the lock, in the order they were attached, and may attach further handlers.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace kerbside::ads {

template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    void Raise(Args... args) const {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (const Handler& handler : handlers) handler(args...);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace kerbside::ads
