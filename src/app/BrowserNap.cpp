#include "BrowserNap.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

namespace {

// A shorter sleep saves little and risks a late picture.
constexpr auto kShortestNap = std::chrono::milliseconds(50);

// The page's only main loop, whose timing the wake resets from its event listeners.
bool asleep = false;
int awakeInterval = 1;

#ifdef __EMSCRIPTEN__
// The timer's call, already due, would still come; a paused loop's old calls return at once, and
// resuming it starts afresh on animation frames.
extern "C" EMSCRIPTEN_KEEPALIVE void KerbsideWakeLoop() {
    if (!asleep) return;
    asleep = false;
    emscripten_pause_main_loop();
    emscripten_set_main_loop_timing(EM_TIMING_RAF, awakeInterval);
    emscripten_resume_main_loop();
}

// Captured on the window, so that every input wakes the loop before the canvas's own listeners
// queue it for the next frame.
EM_JS(void, ListenForWake, (), {
    const kinds = [
        "pointerdown", "pointermove", "pointerup", "touchstart", "touchmove", "touchend", "wheel", "keydown",
        "keyup", "resize", "focus", "visibilitychange"
    ];
    for (const kind of kinds)
        window.addEventListener(kind, function() { _KerbsideWakeLoop(); }, {capture : true, passive : true});
});

void SetTiming(bool sleeping, int value) {
    emscripten_set_main_loop_timing(sleeping ? EM_TIMING_SETTIMEOUT : EM_TIMING_RAF, value);
}
#else
void ListenForWake() {}
void SetTiming(bool, int) {}
#endif

}  // namespace

BrowserNap::BrowserNap() {
    static bool listening = false;
    if (!listening) ListenForWake();
    listening = true;
}

BrowserNap::Clock::duration BrowserNap::Woke() {
    if (!asleepSince_) return {};
    const auto slept = Clock::now() - *asleepSince_;
    asleepSince_.reset();
    return slept;
}

void BrowserNap::After(std::optional<Clock::time_point> quietUntil, int interval) {
    const auto now = Clock::now();
    const bool timingKept = !asleep && interval == awakeInterval;
    awakeInterval = interval;
    if (quietUntil && *quietUntil - now >= kShortestNap) {
        const auto nap = std::chrono::ceil<std::chrono::milliseconds>(*quietUntil - now);
        asleep = true;
        asleepSince_ = now;
        SetTiming(true, static_cast<int>(nap.count()));
        return;
    }
    asleep = false;
    if (!timingKept) SetTiming(false, interval);
}

}  // namespace kerbside
