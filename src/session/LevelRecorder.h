// Records every level driven in a session as a replay of that level alone, from its scene's arrival
// to the result screen: the stored progress it started on, the buttons pressed in which of its
// frames and the player's bus's input each fixed step. So that the level's drive reproduces apart
// from the run it was cut from, its arrival reseeds the engine's random draws and restarts the
// fixed steps, which a replay does at the same moment (Arrive); while it drives, each frame waits
// for scene loads, so that the result screen arrives in the frame it would in a replay.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Runtime.h"
#include "physics/DriveTape.h"
#include "physics/PhysicsSystem.h"
#include "physics/Replay.h"

namespace kerbside {

class LevelRecorder final : public EngineSystem {
  public:
    static constexpr const char* kLevelScene = "MainGameScene";
    using Finished = std::function<void(const Replay&)>;

    // `finished` hears of each level that reached a result screen, recorded whole.
    LevelRecorder(Runtime& runtime, PhysicsSystem& physics, Finished finished);
    ~LevelRecorder() override;
    LevelRecorder(const LevelRecorder&) = delete;
    LevelRecorder& operator=(const LevelRecorder&) = delete;

    void SceneChanged(Runtime& runtime) override;
    void EndFrame(Runtime& runtime) override;

    // Stops recording (a drive being watched is no drive played) until Resume. The press gate is
    // the recorder's while it records and free while suspended.
    void Suspend();
    void Resume();

    // The level being driven, its outcome as it stands, for a bug report; nullopt between levels.
    std::optional<Replay> SoFar() const;

    // What a level's drive starts on, at its scene's arrival: the same random draws and fixed steps
    // whatever ran before, and no rating yet.
    static void Arrive(Runtime& runtime);
    // The level the level scene plays, as it arrives.
    static int LevelPlayed(Runtime& runtime);
    // The stored progress (and the settings around the game), as a replay keeps it, and put back
    // into a store.
    static std::vector<Replay::Stored> StoredProgress(const SettingsStore& store);
    static void Restore(SettingsStore& store, const std::vector<Replay::Stored>& stored);
    // How a drive driven through `tape` since `startedAt` stands: the scene on, the seconds, the
    // rating and the hash.
    static Replay::Outcome OutcomeNow(Runtime& runtime, const DriveTape& tape, Ticks startedAt);
    // The outcome, and the level and bus the run chose, into `replay`: for a drive from boot, whose
    // level is known only once it is chosen.
    static void NoteOutcome(Runtime& runtime, const DriveTape& tape, Ticks startedAt, Replay& replay);

  private:
    void Begin();
    void Drop(const std::string& why);
    Replay WithOutcome() const;

    Runtime& runtime_;
    PhysicsSystem& physics_;
    Finished finished_;
    std::optional<DriveTape> tape_;
    Replay replay_;
    Ticks unscaledBefore_ = 0;
    bool arrivalFrame_ = false;
    bool resultShown_ = false;
    bool waitedForLoads_ = false;
    bool suspended_ = false;
};

}  // namespace kerbside
