#include "RunModes.h"

#include <iostream>

#include "DemoMode.h"
#include "PlayerFolder.h"
#include "ReplayMode.h"
#include "ScenarioRunner.h"
#include "SharedDrive.h"
#include "WindowMode.h"
#include "engine/StoreFile.h"
#include "session/GameSession.h"

namespace kerbside {

namespace {

SessionOptions PlayerSession(const CommandLine& line) {
    SessionOptions options;
    const std::string folder = PlayerFolder();
    options.storePath = !line.store.empty() ? line.store : folder.empty() ? "" : folder + "progress.db";
    options.storePathIsTheGames = line.store.empty();
    options.logFile = folder.empty() ? "" : folder + "kerbside.log";
    options.headless = line.headless;
    options.echoLog = true;
    options.adsOutcomes = line.adsOutcomes;
    return options;
}

// The game without a window: frames of exactly 1/60 s, for a minute of game time.
int RunHeadless(const CommandLine& line) {
    GameSession session(PlayerSession(line));
    if (!session.SetupError().empty()) {
        std::cerr << "kerbside: " << session.SetupError() << "\n";
        return 2;
    }
    session.Engine().SetSceneLoadedListener(
        [](const std::string& name) { std::cout << "scene " << name << "\n"; });
    if (!session.Boot()) return 1;
    for (int frame = 0; frame < 60 * 60; ++frame) session.Engine().RunFrame(kFrameTicks60);
    return 0;
}

// The autopilot demo without a window, on a fresh store unless --store names one, so the player's
// own progress is neither used nor changed.
int RunHeadlessDemo(const CommandLine& line) {
    SessionOptions options;
    options.storePath = line.store;
    options.headless = true;
    options.echoLog = line.trace;
    options.adsOutcomes = line.adsOutcomes;
    GameSession session(options);
    if (!session.SetupError().empty()) {
        std::cerr << "kerbside: " << session.SetupError() << "\n";
        return 2;
    }
    return RunDemo(session, std::cout);
}

}  // namespace

int RunMode(const CommandLine& given) {
    const CommandLine line = OpenSharedDrive(given);
    // A mistyped path must never cost the player a file: anything but a settings database the game
    // made is refused, and a path that leads nowhere is not quietly played on memory.
    if (!line.store.empty()) {
        const std::string store = store_file::Resolved(line.store);
        if (const std::string refusal = store_file::NamedPathRefusal(store); !refusal.empty()) {
            std::cerr << "kerbside: --store: " << refusal << "\n";
            return 2;
        }
    }
    if (!line.script.empty()) return RunScenario(line);
    if (!line.verifyReplay.empty()) return RunReplayFile(line, true);
    if (!line.shareLink.empty()) return PrintShareLink(line);
    if (!line.replay.empty()) return line.headless ? RunReplayFile(line, false) : WatchReplayFile(line);
    if (!line.record.empty() && line.demo) return RunRecordedDemo(line);
    if (line.demo && line.headless) return RunHeadlessDemo(line);
    if (line.headless) return RunHeadless(line);
    if (auto windowExit = RunWindow(line, PlayerSession(line))) return *windowExit;
#ifdef __EMSCRIPTEN__
    // A page that cannot draw has nothing to show a demo on; the page tells the player why.
    return 1;
#else
    std::cerr << "kerbside: running the headless demo instead\n";
    return RunHeadlessDemo(line);
#endif
}

}  // namespace kerbside
