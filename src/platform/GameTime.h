// The clock a frame sees. Seconds are floats here; the engine keeps exact integer ticks behind them.
#pragma once

namespace kerbside {

struct GameTime {
    float deltaTime = 0;          // scaled seconds since the previous frame
    float unscaledDeltaTime = 0;  // real (or scripted) seconds since the previous frame
    double time = 0;              // scaled seconds since the game started
    double unscaledTime = 0;
    float timeScale = 1;
    static constexpr float kFixedDeltaTime = 0.02f;
};

}  // namespace kerbside
