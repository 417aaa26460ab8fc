#include "EventRest.h"

#include <SDL.h>

namespace kerbside {

std::chrono::steady_clock::duration RestUntilEvent(std::chrono::steady_clock::time_point until) {
    const auto start = std::chrono::steady_clock::now();
    if (until <= start) return {};
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - start);
    // A null event leaves whatever woke the wait in the queue.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    return std::chrono::steady_clock::now() - start;
}

}  // namespace kerbside
