#include "ReplayPlayback.h"

#include "LevelRecorder.h"
#include "LiveButton.h"
#include "engine/MemorySettingsStore.h"

namespace kerbside {

namespace {

constexpr int kMostFramesToArrive = 600;

}  // namespace

ReplayPlayback::ReplayPlayback(GameSession& session, Replay replay,
                               std::function<bool(const UIButton&)> alsoPressable)
    : session_(session),
      recorded_(std::move(replay)),
      alsoPressable_(std::move(alsoPressable)),
      standIn_(std::make_unique<MemorySettingsStore>()),
      runBefore_(Progress::run),
      tape_(DriveTape::Playing(recorded_.steps)) {
    // A drive from boot starts on a fresh store; one cut from a run, on the progress stored then.
    LevelRecorder::Restore(*standIn_, recorded_.store);
    session_.StorePlace().Divert(standIn_.get());
    Progress::run = {};
    if (!recorded_.startScene.empty()) {
        Progress::run.chosenLevel = recorded_.level;
        Progress::run.chosenVehicle = recorded_.bus;
    }
    session_.Engine().SetPressGate([this](const UIButton& button, std::optional<int>) {
        return pressing_ || (alsoPressable_ && alsoPressable_(button));
    });
}

ReplayPlayback::~ReplayPlayback() {
    if (session_.Physics()) session_.Physics()->SetTape(nullptr);
    if (waitedForLoads_) session_.Engine().SetWaitForLoads(*waitedForLoads_);
    session_.Engine().SetPressGate({});
    session_.StorePlace().Return();
    Progress::run = runBefore_;
}

bool ReplayPlayback::Begin(std::string& why) {
    Runtime& engine = session_.Engine();
    if (!session_.Boot()) {
        why = "the start-up scene cannot be read";
        return false;
    }
    if (!recorded_.startScene.empty()) {
        engine.Scenes().Load(recorded_.startScene);
        for (int frame = 0; engine.Scenes().ActiveSceneName() != recorded_.startScene; ++frame) {
            if (frame == kMostFramesToArrive) {
                why = "the scene " + recorded_.startScene + " does not arrive";
                return false;
            }
            engine.RunFrame(recorded_.frameTicks);
        }
    }
    Arrived();
    return true;
}

// Scene loads are waited for, as they were while the drive was recorded, so that its result
// screen arrives in the frame it did.
void ReplayPlayback::Arrived() {
    Runtime& engine = session_.Engine();
    waitedForLoads_ = engine.WaitsForLoads();
    engine.SetWaitForLoads(true);
    if (!recorded_.startScene.empty()) {
        engine.SetClocks(recorded_.startTicks, recorded_.startUnscaledTicks);
        LevelRecorder::Arrive(engine);
        levelPlayed_ = LevelRecorder::LevelPlayed(engine);
    }
    startedAt_ = engine.ScaledNow();
    if (session_.Physics()) session_.Physics()->SetTape(&tape_);
}

std::string ReplayPlayback::Refusal(const Replay& replay) {
    // The game records a level's drive from the level's scene alone; a watcher left waiting for
    // another scene that never comes would have no bar to leave by.
    if (!replay.startScene.empty() && replay.startScene != LevelRecorder::kLevelScene)
        return "it starts in " + replay.startScene + ", where this game starts no drive";
    const std::uint32_t seed = RuntimeOptions{}.randomSeed;
    if (replay.physicsVersion == Replay::kPhysicsVersion && replay.seed == seed) return {};
    return "recorded with physics " + std::to_string(replay.physicsVersion) + " and seed " +
           std::to_string(replay.seed) + "; this game has physics " +
           std::to_string(Replay::kPhysicsVersion) + " and seed " + std::to_string(seed);
}

bool ReplayPlayback::Step(std::string& why) {
    if (!PressDue(why)) return false;
    session_.Engine().RunFrame(recorded_.frameTicks);
    FrameRan();
    return true;
}

bool ReplayPlayback::PressDue(std::string& why) {
    Runtime& engine = session_.Engine();
    for (; nextPress_ < recorded_.presses.size() && recorded_.presses[nextPress_].frame == frame_;
         ++nextPress_) {
        const Replay::Press& press = recorded_.presses[nextPress_];
        const std::optional<int> argument = press.hasArgument ? std::optional(press.argument) : std::nullopt;
        UIButton* button = FindLiveButton(engine, press.method, argument);
        pressing_ = true;
        const bool pressed = button && engine.Press(*button);
        pressing_ = false;
        if (!pressed) {
            why = "no live button for " + press.method + " in frame " + std::to_string(frame_);
            return false;
        }
    }
    return true;
}

Replay ReplayPlayback::Replayed() const {
    Replay replay = recorded_;
    LevelRecorder::NoteOutcome(session_.Engine(), tape_, startedAt_, replay);
    // A level's drive names the level its scene played, not the one its header claims.
    if (levelPlayed_ > 0) replay.level = levelPlayed_;
    return replay;
}

}  // namespace kerbside
