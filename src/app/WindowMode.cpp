#include "WindowMode.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "SessionWindow.h"

namespace kerbside {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrameInterval = std::chrono::microseconds(16667);
// A frame longer than this (a stall, a debugger) advances the game by this much only.
constexpr double kLongestFrameSeconds = 0.1;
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

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Notes the start-up milestones once each, for the benchmarks.
class StartupMilestones {
  public:
    void Check(GameWindow& window, Runtime& runtime, DebugLog& log) {
        if (!firstFrame_ && window.FirstFrameTime()) {
            firstFrame_ = true;
            log.Debug("window: first frame " + Seconds(SecondsSinceProcessStart()) + " s after start");
        }
        if (firstFrame_ && !menu_ && runtime.Scenes().ActiveSceneName() == "Menu") {
            menu_ = true;
            log.Debug("window: main menu interactive " + Seconds(SecondsSinceProcessStart()) +
                      " s after start");
        }
    }

  private:
    bool firstFrame_ = false;
    bool menu_ = false;
};

}  // namespace

std::optional<int> RunWindow(const CommandLine& line, const SessionOptions& options) {
    GameSession session(options);
    if (!session.SetupError().empty()) {
        std::cerr << "kerbside: " << session.SetupError() << "\n";
        return 2;
    }
    std::string error;
    auto window = SessionWindow::Open(session, {line.gles, line.screenshotDir}, error);
    if (!window) {
        std::cerr << "kerbside: no window: " << error << "\n";
        return std::nullopt;
    }
    if (!session.Boot()) return 1;
    Runtime& runtime = session.Engine();
    GameWindow& game = window->Window();
    StartupMilestones milestones;
    auto last = Clock::now();
    while (!game.QuitRequested()) {
        const auto frameStart = Clock::now();
        // In the background the game is paused and nothing is drawn: sleep until SDL has news.
        if (game.Backgrounded()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        game.PollInput(runtime);
        const double seconds =
            std::min(std::chrono::duration<double>(frameStart - last).count(), kLongestFrameSeconds);
        last = frameStart;
        runtime.RunFrame(SecondsToTicks(seconds));
        milestones.Check(game, runtime, session.Log());
        // The frame cap: vsync may not block (a virtual display has none), and no frame is
        // drawn faster than a 60 Hz screen shows them.
        std::this_thread::sleep_until(frameStart + kFrameInterval);
    }
    return 0;
}

}  // namespace kerbside
