#include "WindowMode.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "WindowLoop.h"
#include "render/window/FrameRateChoice.h"
#include "session/SessionWindow.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

namespace {

// Everything a window-mode run holds; members go in reverse: the loop, the window, the session.
struct WindowRun {
    std::unique_ptr<GameSession> session;
    std::unique_ptr<SessionWindow> window;
    std::unique_ptr<WindowLoop> loop;
    FrameRateChoice rate;
};

#ifdef __EMSCRIPTEN__
// One frame, its work timed for the choice of frame rate. False once the player has quit.
bool TimedFrame(WindowRun& run) {
    const auto start = std::chrono::steady_clock::now();
    const bool going = run.loop->Frame();
    run.rate.Took(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return going;
}

// The browser calls for a frame when it is ready to show one (requestAnimationFrame); main then
// returns, and the run lives on with the page.
void BrowserFrame(void* data) {
    auto* run = static_cast<WindowRun*>(data);
    const int interval = run->rate.Interval();
    if (TimedFrame(*run)) {
        if (run->rate.Interval() != interval)
            emscripten_set_main_loop_timing(EM_TIMING_RAF, run->rate.Interval());
        return;
    }
    emscripten_cancel_main_loop();
    delete run;
}

int Drive(std::unique_ptr<WindowRun> run) {
    emscripten_set_main_loop_arg(BrowserFrame, run.release(), 0, 0);
    return 0;
}
#else
constexpr auto kFrameInterval = std::chrono::microseconds(16667);

int Drive(std::unique_ptr<WindowRun> run) {
    while (true) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (!run->loop->Frame()) return 0;
        // The swap's wait for the screen is no work: counted, it would hold a dropped rate at 30.
        const auto worked = std::chrono::steady_clock::now() - frameStart;
        run->rate.Took(std::chrono::duration<double>(worked).count() -
                       run->window->Window().SwapWaitSeconds());
        // The frame cap: vsync may not block (a virtual display has none), and no frame is drawn
        // faster than a 60 Hz screen shows them, or every second refresh where frames miss it.
        const auto next = frameStart + run->rate.Interval() * kFrameInterval;
        run->loop->Rest(next);
        std::this_thread::sleep_until(next);
    }
}
#endif

}  // namespace

std::optional<int> RunWindow(const CommandLine& line, const SessionOptions& options) {
    auto run = std::make_unique<WindowRun>();
    run->session = std::make_unique<GameSession>(options);
    GameSession& session = *run->session;
    if (!session.SetupError().empty()) {
        std::cerr << "kerbside: " << session.SetupError() << "\n";
        return 2;
    }
    std::string error;
    run->window = SessionWindow::Open(session, line.window, error);
    if (!run->window) {
        std::cerr << "kerbside: no window: " << error << "\n";
        return std::nullopt;
    }
    if (!session.Boot()) return 1;
    run->loop = std::make_unique<WindowLoop>(session, run->window->Window());
    return Drive(std::move(run));
}

}  // namespace kerbside
