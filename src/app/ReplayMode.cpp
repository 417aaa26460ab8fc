#include "ReplayMode.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "DemoMode.h"
#include "LiveButton.h"
#include "physics/DriveTape.h"
#include "physics/PhysicsSystem.h"
#include "physics/ReplayFile.h"
#include "progress/Progress.h"
#include "session/LevelRecorder.h"

namespace kerbside {

namespace {

// A fresh store and the engine's own seed: a replay starts from nothing the player has.
SessionOptions ReplaySession(const CommandLine& line) {
    SessionOptions options;
    options.headless = true;
    options.echoLog = line.trace;
    options.adsOutcomes = line.adsOutcomes;
    return options;
}

void NoteOutcome(GameSession& session, const DriveTape& tape, Ticks startedAt, Replay& replay) {
    replay.level = Progress::run.chosenLevel;
    replay.bus = Progress::run.chosenVehicle;
    replay.outcome.result = session.Engine().Scenes().ActiveSceneName();
    replay.outcome.seconds =
        Replay::Outcome::KeptSeconds(TicksToSeconds(session.Engine().ScaledNow() - startedAt));
    replay.outcome.health = Progress::run.lastRating.health;
    replay.outcome.stars = Progress::run.lastRating.stars;
    replay.outcome.stateHash = tape.DriveHash();
}

std::string OutcomeLine(const Replay& replay) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "level %d bus %d result %s seconds %.3f health %d stars %d hash %016" PRIx64, replay.level,
                  replay.bus, replay.outcome.result.c_str(), replay.outcome.seconds, replay.outcome.health,
                  replay.outcome.stars, replay.outcome.stateHash);
    return line;
}

// At most one byte more than a replay can have, so that a device that never ends (/dev/zero) is
// read no further than it takes to refuse it.
bool ReadReplayText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.resize(ReplayFile::kMostBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// A level's drive cut from a longer run starts on the progress stored then, in the level's scene as
// it arrives. False with `why` when the scene does not arrive.
bool GoToStart(GameSession& session, const Replay& replay, Ticks& startedAt, std::string& why) {
    Runtime& engine = session.Engine();
    if (replay.startScene.empty()) return true;
    constexpr int kMostFramesToArrive = 600;
    engine.Scenes().Load(replay.startScene);
    for (int frame = 0; engine.Scenes().ActiveSceneName() != replay.startScene; ++frame) {
        if (frame == kMostFramesToArrive) {
            why = "the scene " + replay.startScene + " does not arrive";
            return false;
        }
        engine.RunFrame(replay.frameTicks);
    }
    engine.SetClocks(replay.startTicks, replay.startUnscaledTicks);
    LevelRecorder::Arrive(engine);
    startedAt = engine.ScaledNow();
    return true;
}

// Runs the recorded frames, pressing each recorded button before the frame it was pressed in. False
// with `why` when a button the drive pressed is not there to press: the run has gone otherwise.
bool Drive(GameSession& session, const Replay& replay, std::string& why) {
    Runtime& engine = session.Engine();
    std::size_t nextPress = 0;
    for (std::uint32_t frame = 0; frame < replay.frames; ++frame) {
        for (; nextPress < replay.presses.size() && replay.presses[nextPress].frame == frame; ++nextPress) {
            const Replay::Press& press = replay.presses[nextPress];
            const std::optional<int> argument =
                press.hasArgument ? std::optional(press.argument) : std::nullopt;
            UIButton* button = FindLiveButton(engine, press.method, argument);
            if (!button || !engine.Press(*button)) {
                why = "no live button for " + press.method + " in frame " + std::to_string(frame);
                return false;
            }
        }
        engine.RunFrame(replay.frameTicks);
    }
    return true;
}

}  // namespace

int RunRecordedDemo(const CommandLine& line) {
    CommandLine demoLine = line;
    demoLine.store.clear();
    GameSession session(ReplaySession(demoLine));
    if (!session.SetupError().empty() || !session.Physics()) {
        std::cerr << "kerbside: " << (session.Physics() ? session.SetupError() : "no physics to record")
                  << "\n";
        return 2;
    }
    DriveTape tape = DriveTape::Recording();
    session.Physics()->SetTape(&tape);
    Replay replay;
    replay.seed = RuntimeOptions{}.randomSeed;
    const int demoExit = RunDemo(session, std::cout, &replay);
    session.Physics()->SetTape(nullptr);
    replay.steps = tape.Steps();
    NoteOutcome(session, tape, 0, replay);
    std::ofstream out(line.record, std::ios::binary | std::ios::trunc);
    if (!(out << ReplayFile::Write(replay)) || !out.flush()) {
        std::cerr << "kerbside: --record: cannot write " << line.record << "\n";
        return 2;
    }
    std::cout << "recorded " << OutcomeLine(replay) << "\n";
    return demoExit;
}

int RunReplayFile(const CommandLine& line, bool verify) {
    const std::string& path = verify ? line.verifyReplay : line.replay;
    std::string text, error;
    if (!ReadReplayText(path, text)) {
        std::cerr << "kerbside: cannot read " << path << "\n";
        return 2;
    }
    const std::optional<Replay> recorded = ReplayFile::Parse(text, error);
    if (!recorded) {
        std::cerr << "kerbside: " << path << ": " << error << "\n";
        return 2;
    }
    if (recorded->physicsVersion != Replay::kPhysicsVersion ||
        recorded->seed != RuntimeOptions{}.randomSeed) {
        std::cout << "refused: recorded with physics " << recorded->physicsVersion << " and seed "
                  << recorded->seed << "; this game has physics " << Replay::kPhysicsVersion << " and seed "
                  << RuntimeOptions{}.randomSeed << "\n";
        return 1;
    }
    GameSession session(ReplaySession(line));
    if (!session.SetupError().empty() || !session.Physics()) {
        std::cerr << "kerbside: " << (session.Physics() ? session.SetupError() : "no physics to replay on")
                  << "\n";
        return 2;
    }
    if (!recorded->startScene.empty()) {
        LevelRecorder::Restore(session.Store(), recorded->store);
        Progress::run = {};
        Progress::run.chosenLevel = recorded->level;
        Progress::run.chosenVehicle = recorded->bus;
    }
    DriveTape tape = DriveTape::Playing(recorded->steps);
    std::string why;
    Ticks startedAt = 0;
    bool drove = session.Boot() && GoToStart(session, *recorded, startedAt, why);
    session.Physics()->SetTape(&tape);
    drove = drove && Drive(session, *recorded, why);
    session.Physics()->SetTape(nullptr);
    Replay replayed = *recorded;
    NoteOutcome(session, tape, startedAt, replayed);
    std::cout << OutcomeLine(replayed) << "\n";
    if (!verify) return drove ? 0 : 1;
    if (!drove || !tape.PlayedOut() || replayed.outcome != recorded->outcome ||
        replayed.level != recorded->level || replayed.bus != recorded->bus) {
        std::cout << "does not reproduce: " << (why.empty() ? "recorded " + OutcomeLine(*recorded) : why)
                  << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kerbside
