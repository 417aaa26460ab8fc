#include "WindowLoop.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "EventRest.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

namespace {

// The game runs in frames of 1/60 s, as many as the real time since the last asks: a level's drive
// is then made of frames a replay can run again. A stall (a debugger) is caught up on this far only.
constexpr int kMostFramesAtOnce = 3;
constexpr double kFrameSeconds = 1.0 / 60;

#ifdef __EMSCRIPTEN__
// In a page: seconds since the browser began loading it.
double SecondsSinceProcessStart() { return emscripten_get_now() / 1000; }
#else
constexpr int kBackgroundWaitMs = 100;

// Seconds since this process started, from the kernel's record of its start.
double SecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    const auto afterName = stat.rfind(')');
    if (afterName == std::string::npos || uptime <= 0) return -1;
    // Field 22, the start time in clock ticks after boot; fields 3 to 21 come before it.
    std::istringstream fields(stat.substr(afterName + 2));
    std::string skipped;
    for (int field = 3; field < 22; ++field) fields >> skipped;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
#endif

// Tells the page (its performance marks: the first frame, each scene shown, the main menu taking
// input, which also lets it make its offline copy).
#ifdef __EMSCRIPTEN__
EM_JS(void, TellPage, (const char* milestone), {
    if (Module["onKerbsideMilestone"]) Module["onKerbsideMilestone"](UTF8ToString(milestone));
});
#else
void TellPage(const char*) {}
#endif

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

WindowLoop::WindowLoop(GameSession& session, GameWindow& window)
    : session_(session), window_(window), last_(std::chrono::steady_clock::now()) {
    quit_.Install(session_.Engine());
}

bool WindowLoop::Frame() {
    const auto frameStart = std::chrono::steady_clock::now();
#ifndef __EMSCRIPTEN__
    // In the background the game is paused and nothing is drawn: sleep until SDL has news. (A
    // browser stops sending animation frames to a hidden page by itself.)
    if (window_.Backgrounded()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
#endif
    Runtime& runtime = session_.Engine();
    window_.PollInput(runtime);
    quit_.Hold(runtime);
    // A rest's time is run as frames too, so that the backdrop's street goes on at its pace through
    // it; a stall's beyond a few frames is dropped.
    const double restedSeconds = std::chrono::duration<double>(rested_).count();
    rested_ = {};
    owed_ += std::chrono::duration<double>(frameStart - last_).count() - restedSeconds;
    last_ = frameStart;
    // To the nearest whole frame: a window frame a little short of 1/60 s still runs one, and a
    // screen faster than 60 Hz runs one in every few of its frames (a frame without a game frame
    // leaves the last picture on screen).
    const int frames = std::clamp(static_cast<int>(std::lround(owed_ / kFrameSeconds)), 0, kMostFramesAtOnce);
    owed_ = std::clamp(owed_ - frames * kFrameSeconds, -kFrameSeconds, kFrameSeconds);
    const int restedFrames = static_cast<int>(std::lround(restedSeconds / kFrameSeconds));
    const int speed = speed_ ? speed_() : 1;
    const int toRun = (frames + restedFrames) * speed;
    for (int frame = 0; frame < toRun; ++frame) {
        window_.HoldPicture(frame + 1 < toRun);
        runtime.RunFrame(kFrameTicks60);
    }
    window_.HoldPicture(false);
    CheckMilestones();
    // The window closed, or the player chose to leave from the main menu.
    return !window_.QuitRequested() && !runtime.QuitRequested();
}

void WindowLoop::Rest(std::chrono::steady_clock::time_point earliest) {
    const auto until = QuietUntil();
    if (until && *until > earliest) rested_ += RestUntilEvent(*until);
}

std::optional<std::chrono::steady_clock::time_point> WindowLoop::QuietUntil() {
    // What the game does of itself may change the screen before the backdrop's next picture: a
    // scene that finishes loading, a delayed call coming due. (A tween on the UI changes what it
    // shows every frame, so those frames are drawn and never rest.)
    Runtime& runtime = session_.Engine();
    if (runtime.MutableScenes().Loading() || runtime.DelayedCalls().PendingCount() > 0) return std::nullopt;
    return window_.QuietUntil();
}

void WindowLoop::CheckMilestones() {
    DebugLog& log = session_.Log();
    if (!firstFrameNoted_ && window_.FirstFrameTime()) {
        firstFrameNoted_ = true;
        log.Debug("window: first frame " + Seconds(SecondsSinceProcessStart()) + " s after start");
        TellPage("first-frame");
    }
    const std::string& scene = session_.Engine().Scenes().ActiveSceneName();
    if (scene != lastScene_) {
        lastScene_ = scene;
        TellPage(("scene-" + scene).c_str());
    }
    if (firstFrameNoted_ && !menuNoted_ && scene == "Menu") {
        menuNoted_ = true;
        log.Debug("window: main menu interactive " + Seconds(SecondsSinceProcessStart()) + " s after start");
        TellPage("menu");
    }
}

}  // namespace kerbside
