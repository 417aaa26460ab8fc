/*
 * Records, replays, verifies and shares drives, turning each result into an exit code. Replays are
 * loaded through LoadReplay, which refuses unplayable ones before a session is made, and the
 * headless modes run on ReplayDrive's fresh session, so recording and replaying start alike.
 * Outcomes go to stdout, while file and set-up errors go to stderr.
 */
#include "ReplayMode.h"

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <memory>

#include "DemoMode.h"
#include "GhostSource.h"
#include "ReplayDrive.h"
#include "WindowMode.h"
#include "physics/DriveTape.h"
#include "physics/PhysicsSystem.h"
#include "physics/ReplayLink.h"
#include "session/LevelRecorder.h"
#include "session/ReplayShelf.h"

namespace kerbside {

namespace {

// The hash is padded to sixteen hex digits, so 0x1f prints as 000000000000001f. A line too long
// for the buffer is cut at 255 characters.
std::string OutcomeLine(const Replay& replay) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "level %d bus %d result %s seconds %.3f health %d stars %d hash %016" PRIx64, replay.level,
                  replay.bus, replay.outcome.result.c_str(), replay.outcome.seconds, replay.outcome.health,
                  replay.outcome.stars, replay.outcome.stateHash);
    return line;
}

// Whether the drive, run through, ended as it was recorded: the same level, bus and outcome, with
// every recorded step used.
bool Reproduces(const Replay& recorded, const ReplayDrive& drive) {
    const Replay replayed = drive.Replayed();
    return drive.TapePlayedOut() && replayed.outcome == recorded.outcome &&
           replayed.level == recorded.level && replayed.bus == recorded.bus;
}

// The replay at `path`, or nullopt with the exit code, having said why: 2 when it is not a replay,
// 1 when this game cannot drive it as it was recorded.
std::optional<Replay> LoadReplay(const std::string& path, int& refusedExit) {
    std::string error;
    std::optional<Replay> recorded = ReadReplay(path, error);
    // Set even on success, so callers read it only when no replay comes back.
    refusedExit = 2;
    if (!recorded) {
        std::cerr << "kerbside: " << error << "\n";
        return std::nullopt;
    }
    if (const std::string refusal = ReplayPlayback::Refusal(*recorded); !refusal.empty()) {
        std::cout << "refused: " << refusal << "\n";
        refusedExit = 1;
        return std::nullopt;
    }
    return recorded;
}

}  // namespace

int RunRecordedDemo(const CommandLine& line) {
    GameSession session(ReplayDrive::FreshSession(line.trace, line.adsOutcomes));
    if (!session.SetupError().empty() || !session.Physics()) {
        std::cerr << "kerbside: " << (session.Physics() ? session.SetupError() : "no physics to record")
                  << "\n";
        return 2;
    }
    DriveTape tape = DriveTape::Recording();
    // The physics keeps a pointer to the local tape, so it is set before the demo's first frame
    // and cleared below, before the steps are read and the tape goes out of scope.
    session.Physics()->SetTape(&tape);
    Replay replay;
    // FreshSession leaves the seed at the engine's default, so the default is what the replay has
    // to carry.
    replay.seed = RuntimeOptions{}.randomSeed;
    const int demoExit = RunDemo(session, std::cout, &replay);
    session.Physics()->SetTape(nullptr);
    replay.steps = tape.Steps();
    LevelRecorder::NoteOutcome(session.Engine(), tape, 0, replay);
    // A demo that failed is written as well; its own exit code is returned unless the write fails,
    // which gives 2.
    if (!ReplayShelf::WriteFile(line.record, replay, session.Log())) {
        std::cerr << "kerbside: --record: cannot write " << line.record << "\n";
        return 2;
    }
    std::cout << "recorded " << OutcomeLine(replay) << "\n";
    return demoExit;
}

int WatchReplayFile(const CommandLine& line) {
    int refusedExit = 0;
    std::optional<Replay> recorded = LoadReplay(line.replay, refusedExit);
    if (!recorded) return refusedExit;
    SessionOptions options = ReplayDrive::FreshSession(line.trace, line.adsOutcomes);
    options.headless = false;
    options.echoLog = true;
    // The replay is moved into the window call, so the headless fallback does not reuse it and
    // loads the file again by its path.
    if (auto windowExit = RunWindow(line, options, std::move(recorded))) return *windowExit;
    std::cerr << "kerbside: playing the replay headless instead\n";
    return RunReplayFile(line, false);
}

int RunReplayFile(const CommandLine& line, bool verify) {
    const std::string& path = verify ? line.verifyReplay : line.replay;
    int refusedExit = 0;
    const std::optional<Replay> recorded = LoadReplay(path, refusedExit);
    if (!recorded) return refusedExit;
    std::string error;
    // With no best drives to offer, a run without --ghost still gets a ride, one that has no
    // track; null means the named ghost file was refused.
    const std::unique_ptr<GhostRide> ghost = GhostRideFor(line, {}, error);
    if (!ghost) {
        std::cerr << "kerbside: --ghost: " << error << "\n";
        return 2;
    }
    ReplayDrive drive(*recorded, line.trace, line.adsOutcomes);
    if (!drive.SetupError().empty()) {
        std::cerr << "kerbside: " << drive.SetupError() << "\n";
        return 2;
    }
    // Joined before Run boots the session, so the ride is there when the level starts. The ghost
    // is declared before the drive and outlives its session.
    ghost->JoinSession(drive.Session());
    std::string why;
    const bool drove = drive.Run(why);
    const Replay replayed = drive.Replayed();
    std::cout << OutcomeLine(replayed) << "\n";
    if (!verify) return drove ? 0 : 1;
    if (drove && Reproduces(*recorded, drive)) return 0;
    // An empty reason means the drive ran through but ended differently, so the recorded outcome
    // is printed to compare with the replayed line above it.
    std::cout << "does not reproduce: " << (why.empty() ? "recorded " + OutcomeLine(*recorded) : why) << "\n";
    return 1;
}

int PrintShareLink(const CommandLine& line) {
    std::string error;
    const std::optional<Replay> replay = ReadReplay(line.shareLink, error);
    if (!replay) {
        std::cerr << "kerbside: " << error << "\n";
        return 2;
    }
    // Only the fragment goes to stdout, so a script can take the output as it is.
    std::cout << "#" << ReplayLink::kFragmentKey << ReplayLink::Encode(*replay) << "\n";
    return 0;
}

}  // namespace kerbside
