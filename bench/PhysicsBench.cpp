// Physics and behaviours, headless: one frame of the test track with the bus driving by autopilot,
// and one second of game time of level 1 of the city with the bus driving and the traffic moving.
// Targets: under 1 ms per frame; a level at 300 times real time or faster on one core. And the size
// of a replay of the autopilot's drive to a level's pick-up stop (at most 20 KB for five minutes).
#include <benchmark/benchmark.h>

#include <optional>

#include "physics/AutopilotDrive.h"
#include "physics/DriveTape.h"
#include "physics/PhysicsSystem.h"
#include "physics/ReplayFile.h"
#include "physics/ReplayLink.h"
#include "progress/Progress.h"
#include "session/GameSession.h"

namespace kerbside {

namespace {

SessionOptions Quiet() {
    SessionOptions options;
    options.echoLog = false;
    return options;
}

// Keeps the bus driving round and round: a fresh drive to the stop each time it arrives.
class TrackDriver {
  public:
    explicit TrackDriver(GameSession& session) : session_(session) {
        session_.Engine().Boot("PhysicsTestTrack");
        for (int i = 0; i < 60; ++i) session_.Engine().RunFrame(kFrameTicks60);
    }
    void Frame() {
        if (!drive_ || drive_->BeforeFrame() != AutopilotDrive::State::Driving) Restart();
        session_.Engine().RunFrame(kFrameTicks60);
    }

  private:
    void Restart() {
        drive_.reset();
        std::string error;
        GameObject* stop = session_.Engine().Find("BusStop");
        if (auto pilot = stop ? Autopilot::Toward(session_.Engine().Graph(), *stop, error) : std::nullopt)
            drive_.emplace(session_.Engine(), std::move(*pilot), 1e9);
    }
    GameSession& session_;
    std::optional<AutopilotDrive> drive_;
};

void BM_TestTrackFrameDriving(benchmark::State& state) {
    GameSession session(Quiet());
    TrackDriver driver(session);
    for (auto _ : state) driver.Frame();
}
BENCHMARK(BM_TestTrackFrameDriving)->Unit(benchmark::kMicrosecond);

void BM_TestTrackSecondDriving(benchmark::State& state) {
    GameSession session(Quiet());
    TrackDriver driver(session);
    for (auto _ : state)
        for (int frame = 0; frame < 60; ++frame) driver.Frame();
}
BENCHMARK(BM_TestTrackSecondDriving)->Unit(benchmark::kMillisecond);

// A level of the city set up as the level scripts do, a second after its start: the autopilot towards
// its pick-up stop, or none with the benchmark skipped.
std::optional<Autopilot> PickUpPilot(GameSession& session, int level, benchmark::State& state) {
    Runtime& engine = session.Engine();
    Progress::Of(engine).SetCurrentLevel(level);
    engine.Boot("MainGameScene");
    for (int i = 0; i < 60; ++i) engine.RunFrame(kFrameTicks60);
    std::string error;
    GameObject* stop = engine.Find("PickUpStop");
    std::optional<Autopilot> pilot = stop ? Autopilot::Toward(engine.Graph(), *stop, error) : std::nullopt;
    if (!pilot) state.SkipWithError(("no drive in MainGameScene: " + error).c_str());
    return pilot;
}

// Level 1 with the bus driving towards its pick-up stop.
void BM_CityLevelSecondDriving(benchmark::State& state) {
    GameSession session(Quiet());
    std::optional<Autopilot> pilot = PickUpPilot(session, 1, state);
    if (!pilot) return;
    Runtime& engine = session.Engine();
    AutopilotDrive drive(engine, std::move(*pilot), 1e9);
    for (auto _ : state)
        for (int frame = 0; frame < 60; ++frame) {
            drive.BeforeFrame();
            engine.RunFrame(kFrameTicks60);
        }
}
BENCHMARK(BM_CityLevelSecondDriving)->Unit(benchmark::kMillisecond);

// The steps of the drive, recorded, in a replay's text; the figure is the bytes (and the game
// seconds they took), not the time, which is the drive's own.
void BM_ReplayOfPickUpDrive(benchmark::State& state) {
    GameSession session(Quiet());
    std::optional<Autopilot> pilot = PickUpPilot(session, static_cast<int>(state.range(0)), state);
    if (!pilot) return;
    Runtime& engine = session.Engine();
    DriveTape tape = DriveTape::Recording();
    session.Physics()->SetTape(&tape);
    AutopilotDrive drive(engine, std::move(*pilot), 300);
    for (auto _ : state)
        while (drive.BeforeFrame() == AutopilotDrive::State::Driving) engine.RunFrame(kFrameTicks60);
    session.Physics()->SetTape(nullptr);
    Replay replay;
    replay.steps = tape.Steps();
    state.counters["replay_bytes"] = static_cast<double>(ReplayFile::Write(replay).size());
    state.counters["link_chars"] = static_cast<double>(ReplayLink::Encode(replay).size());
    state.counters["game_seconds"] = static_cast<double>(replay.steps.size()) * GameTime::kFixedDeltaTime;
}
BENCHMARK(BM_ReplayOfPickUpDrive)->Arg(1)->Arg(15)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kerbside
