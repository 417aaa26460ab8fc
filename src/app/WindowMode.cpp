#include "WindowMode.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "BrowserNap.h"
#include "GhostSource.h"
#include "PlayerFolder.h"
#include "WindowLoop.h"
#include "render/window/FrameRateChoice.h"
#include "session/LevelRecorder.h"
#include "session/ReplayShelf.h"
#include "session/ReplayWatch.h"
#include "session/SessionWindow.h"
#include "session/ShareDrive.h"
#include "session/WatchLastDrive.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

namespace {

// Everything a window-mode run holds; members go in reverse: the loop, the window, the recorder,
// the session.
struct WindowRun {
    std::atomic<bool> errorLogged = false;  // first: the log outlives everything else here
    int framesSinceDriveKept = 0;
    std::unique_ptr<GhostRide> ghost;  // rides in the session, so outlives it
    std::unique_ptr<GameSession> session;
    std::unique_ptr<ReplayShelf> shelf;
    std::unique_ptr<LevelRecorder> recorder;
    std::unique_ptr<WatchLastDrive> watchLast;
    std::unique_ptr<ReplayWatch> watch;  // the drive of --replay
    std::unique_ptr<SessionWindow> window;
    std::unique_ptr<WindowLoop> loop;
    FrameRateChoice rate;
#ifdef __EMSCRIPTEN__
    BrowserNap nap;
#endif
};

// Each level played goes on the player's shelf (and into the --record file); an error while one is
// played leaves its drive so far beside the log, for a bug report.
void RecordLevels(WindowRun& run, const std::string& recordPath) {
    GameSession& session = *run.session;
    const std::string folder = PlayerFolder();
    if (!session.Physics()) return;
    if (!folder.empty()) run.shelf = std::make_unique<ReplayShelf>(folder + "replays/", session.Log());
    run.recorder = std::make_unique<LevelRecorder>(
        session.Engine(), *session.Physics(), [&run, &session, recordPath](const Replay& replay) {
            run.watchLast->Finished(replay);
            ShareDrive::Offer(replay);
            if (run.shelf) run.shelf->keep(replay);
            if (!recordPath.empty()) ReplayShelf::WriteFile(recordPath, replay, session.Log());
        });
    run.watchLast = std::make_unique<WatchLastDrive>(session, *run.recorder);
    // The listener runs under the log's lock, which a write's own log line would wait on: the
    // drive is written after the frame.
    session.Log().AddListener([&run](const LogLine& line) {
        if (line.isError) run.errorLogged = true;
    });
}

// The level being played is written beside the log every few seconds, so that a crash leaves it
// there too, and again after an error line, into a file of its own that the next level leaves be.
void KeepDriveForBugReport(WindowRun& run) {
    constexpr int kFramesBetweenKeeps = 300;
    const bool error = run.errorLogged.exchange(false);
    const bool due = ++run.framesSinceDriveKept >= kFramesBetweenKeeps;
    const std::string folder = PlayerFolder();
    if (!(error || due) || !run.recorder || folder.empty()) return;
    const std::optional<Replay> drive = run.recorder->SoFar();
    if (!drive) return;
    run.framesSinceDriveKept = 0;
    DebugLog& log = run.session->Log();
    ReplayShelf::WriteFile(folder + kDriveReplay, *drive, log);
    if (error) ReplayShelf::WriteFile(folder + kErrorDriveReplay, *drive, log);
    // A write that fails says so in an error line of its own, which is no reason to write again.
    run.errorLogged = false;
}

// One frame, then what it asks of the recorder. A drive watched alone ends the run when the
// watcher leaves it.
bool RecordedFrame(WindowRun& run) {
    const bool going = run.loop->Frame();
    KeepDriveForBugReport(run);
    return going && !(run.watch && run.watch->Leaving());
}

int Speed(const WindowRun& run) {
    if (run.watch) return run.watch->Speed();
    return run.watchLast ? run.watchLast->Speed() : 1;
}

#ifdef __EMSCRIPTEN__
// One frame, its work timed for the choice of frame rate. False once the player has quit.
bool TimedFrame(WindowRun& run) {
    const auto start = std::chrono::steady_clock::now();
    const bool going = RecordedFrame(run);
    run.rate.Took(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return going;
}

// The browser calls for a frame when it is ready to show one (requestAnimationFrame); main then
// returns, and the run lives on with the page.
void BrowserFrame(void* data) {
    auto* run = static_cast<WindowRun*>(data);
    run->loop->Slept(run->nap.Woke());
    if (TimedFrame(*run)) {
        run->nap.After(run->loop->QuietUntil(), run->rate.Interval());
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
        if (!RecordedFrame(*run)) return 0;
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

std::optional<int> RunWindow(const CommandLine& line, const SessionOptions& options,
                             std::optional<Replay> watched) {
    auto run = std::make_unique<WindowRun>();
    std::string error;
    run->ghost = GhostRideFor(
        line, [&shelf = run->shelf](int level) { return shelf ? shelf->best(level) : std::nullopt; }, error);
    if (!run->ghost) {
        std::cerr << "kerbside: --ghost: " << error << "\n";
        return 2;
    }
    run->session = std::make_unique<GameSession>(options);
    GameSession& session = *run->session;
    if (!session.SetupError().empty()) {
        std::cerr << "kerbside: " << session.SetupError() << "\n";
        return 2;
    }
    run->ghost->JoinSession(session);
    run->window = SessionWindow::Open(session, line.window, error);
    if (!run->window) {
        std::cerr << "kerbside: no window: " << error << "\n";
        return std::nullopt;
    }
    if (watched)
        run->watch = std::make_unique<ReplayWatch>(session, std::move(*watched));
    else
        RecordLevels(*run, line.record);
    if (!session.Boot()) return 1;
    run->loop = std::make_unique<WindowLoop>(session, run->window->Window());
    run->loop->SetSpeed([&run = *run] { return Speed(run); });
    return Drive(std::move(run));
}

}  // namespace kerbside
