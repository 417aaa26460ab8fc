// A backdrop's pictures slow down once its screen has stood still a while: a menu left open costs a
// phone battery for as long as it shows, and nobody watches its street closely then. Anything the
// player changes on screen (a tap, a hover, a new scene) brings the full rate back at once; after a
// few still seconds the rate eases down to three pictures in four seconds, which still shows the street
// moving.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace kerbside {

class IdlePacing {
  public:
    using Clock = std::chrono::steady_clock;

    // The UI shown at `now`; one other than last time counts as the player's doing.
    void Saw(std::uint64_t contentHash, Clock::time_point now);
    // Something other than the UI changed for the player (a new scene): lively again.
    void Wake(Clock::time_point now) { livelySince_ = now; }
    // The rate to draw a backdrop at that asks for `framesPerSecond` (0: every frame, kept).
    float Rate(float framesPerSecond, Clock::time_point now) const;

  private:
    std::optional<std::uint64_t> contentHash_;
    Clock::time_point livelySince_{};
};

}  // namespace kerbside
