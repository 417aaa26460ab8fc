/*
 * Cuts a replay out of live play. Arrival of the level scene calls Begin, which hands the physics
 * a tape; the press gate adds button presses, and EndFrame counts frames and checks that they can
 * be reproduced. Reaching a result scene only sets a flag, and the following EndFrame delivers the
 * replay. Whatever ends a recording goes through Drop, which undoes what Begin changed in the
 * physics and the runtime. A set tape_ is what marks a recording as running.
 */
#include "LevelRecorder.h"

#include "adsim/LocalConsentInformation.h"
#include "engine/StoredVehicleSettings.h"
#include "physics/ReplayFile.h"
#include "platform/SoundPlayer.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

// Levels whose best stars a replay keeps; more than the game has.
constexpr int kStoredLevels = 100;

bool IsResultScene(const std::string& scene) { return scene == "LevelComplete" || scene == "LevelFail"; }

}  // namespace

LevelRecorder::LevelRecorder(Runtime& runtime, PhysicsSystem& physics, Finished finished)
    : runtime_(runtime), physics_(physics), finished_(std::move(finished)) {
    Resume();
    runtime_.AddSystem(*this);
}

void LevelRecorder::Suspend() {
    if (tape_) Drop("");
    suspended_ = true;
    runtime_.SetPressGate({});
}

void LevelRecorder::Resume() {
    suspended_ = false;
    runtime_.SetPressGate([this](const UIButton& button, std::optional<int> argument) {
        // Stamped with the number of frames already finished, so a press during the first counted
        // frame gets 0. The gate only observes: it returns true whether or not a tape is running.
        if (tape_)
            replay_.presses.push_back(
                {replay_.frames, button.method, argument.has_value(), argument.value_or(0)});
        return true;
    });
}

LevelRecorder::~LevelRecorder() {
    runtime_.RemoveSystem(*this);
    runtime_.SetPressGate({});
    // The physics points at the tape inside this object, so an unfinished drive must be let go
    // before the members are destroyed.
    if (tape_) Drop("");
}

void LevelRecorder::SceneChanged(Runtime& runtime) {
    const std::string& scene = runtime.Scenes().ActiveSceneName();
    if (suspended_) return;
    if (scene == kLevelScene) {
        // A restart arrives as the same scene again; the old tape is dropped first, so that the
        // wait-for-loads setting is put back before Begin saves it anew.
        if (tape_) Drop("the level started again");
        Begin();
        return;
    }
    if (!tape_) return;
    if (!IsResultScene(scene)) return Drop("the level was left for " + scene);
    resultShown_ = true;
}

void LevelRecorder::EndFrame(Runtime& runtime) {
    // Measured even with no tape running, so that the first counted frame is compared with the
    // frame just before it and not with a stale time.
    const Ticks unscaled = runtime.UnscaledNow() - unscaledBefore_;
    unscaledBefore_ = runtime.UnscaledNow();
    if (!tape_) return;
    // The frame in which the scene arrived began before the recording did, so it is neither
    // counted nor checked for length.
    if (arrivalFrame_) {
        arrivalFrame_ = false;
        return;
    }
    ++replay_.frames;
    // A frame of another length, or time held by the game's surroundings (an ad, the background),
    // is nothing a replay can run again.
    if (unscaled != replay_.frameTicks) return Drop("a frame of another length");
    if (runtime.ExternalPause()) return Drop("the game was held");
    if (!resultShown_) return;
    // The outcome reads the tape and must be taken before Drop destroys it. Drop comes before the
    // callback, so that the listener finds the physics and the runtime already released.
    const Replay whole = WithOutcome();
    Drop("");
    finished_(whole);
}

std::optional<Replay> LevelRecorder::SoFar() const {
    if (!tape_) return std::nullopt;
    return WithOutcome();
}

void LevelRecorder::Arrive(Runtime& runtime) {
    runtime.MutableRandom().Reseed(RuntimeOptions{}.randomSeed);
    runtime.RestartFixedSteps();
    // Without this, an outcome taken in the middle of a drive would carry the stars and health of
    // the level before.
    Progress::run.lastRating = {};
}

// After a result screen's NEXT the level the scene plays is no longer the one chosen.
int LevelRecorder::LevelPlayed(Runtime& runtime) {
    const int played = Progress::Of(runtime).CurrentLevel();
    // When the scene gives no positive level number, the level chosen in the menu stands in.
    return played > 0 ? played : Progress::run.chosenLevel;
}

std::vector<Replay::Stored> LevelRecorder::StoredProgress(const SettingsStore& store) {
    std::vector<std::string> keys = Progress::Keys(kStoredLevels);
    // And the settings around the game: a drive watched in the middle of play sounds as the player
    // set it and does not ask for a consent given before.
    for (const char* key :
         {StoredVehicleSettings::kModeKey, kMusicSettingKey, adsim::LocalConsentInformation::kStatusKey})
        keys.emplace_back(key);
    std::vector<Replay::Stored> stored;
    for (const std::string& key : keys) {
        if (!store.HasKey(key)) continue;
        // A key holding an integer reads as the fallback text, and one holding text as the
        // fallback number: two fallbacks that differ tell which it holds.
        const std::string text = store.GetString(key, "\n");
        // Text that is empty or contains a space is left out altogether: "a b" is neither kept as
        // text nor read as a number.
        if (text != "\n" && text.find_first_of(" \t\r\n") == std::string::npos && !text.empty())
            stored.push_back({key, true, 0, text});
        else if (text == "\n")
            stored.push_back({key, false, store.GetInt(key, 0), ""});
    }
    return stored;
}

// Writes the kept keys only and erases nothing, so a store that must match the recorded start has
// to be empty beforehand.
void LevelRecorder::Restore(SettingsStore& store, const std::vector<Replay::Stored>& stored) {
    for (const Replay::Stored& value : stored) {
        if (value.isText)
            store.SetString(value.key, value.text);
        else
            store.SetInt(value.key, value.number);
    }
}

void LevelRecorder::Begin() {
    Arrive(runtime_);
    replay_ = Replay{};
    resultShown_ = false;
    replay_.seed = RuntimeOptions{}.randomSeed;
    replay_.frameTicks = kFrameTicks60;
    replay_.startScene = kLevelScene;
    replay_.store = StoredProgress(runtime_.Store());
    replay_.level = LevelPlayed(runtime_);
    replay_.bus = Progress::run.chosenVehicle;
    replay_.startTicks = runtime_.ScaledNow();
    replay_.startUnscaledTicks = runtime_.UnscaledNow();
    arrivalFrame_ = true;
    // Saved before it is overridden, because Drop puts this value back.
    waitedForLoads_ = runtime_.WaitsForLoads();
    runtime_.SetWaitForLoads(true);
    tape_.emplace(DriveTape::Recording());
    physics_.SetTape(&*tape_);
    // Checked last, when the tape, the physics' pointer and the saved setting are all in place for
    // Drop to undo.
    if (replay_.level < 1) Drop("no level chosen");
}

// Ends a recording, finished or not; an empty reason logs nothing. Call it only after Begin, since
// it restores the setting saved there. The physics lets go of the tape before the tape is
// destroyed.
void LevelRecorder::Drop(const std::string& why) {
    if (!why.empty())
        runtime_.Log().Debug("replay: level " + std::to_string(replay_.level) + " not recorded: " + why);
    physics_.SetTape(nullptr);
    tape_.reset();
    runtime_.SetWaitForLoads(waitedForLoads_);
}

Replay LevelRecorder::WithOutcome() const {
    Replay replay = replay_;
    replay.steps = tape_->Steps();
    replay.outcome = OutcomeNow(runtime_, *tape_, replay_.startTicks);
    return replay;
}

Replay::Outcome LevelRecorder::OutcomeNow(Runtime& runtime, const DriveTape& tape, Ticks startedAt) {
    Replay::Outcome outcome;
    // In the middle of a drive this is still the level scene's name, which tells an unfinished
    // drive from one that reached a result screen.
    outcome.result = runtime.Scenes().ActiveSceneName();
    outcome.seconds = ReplayFile::KeptSeconds(TicksToSeconds(runtime.ScaledNow() - startedAt));
    outcome.health = Progress::run.lastRating.health;
    outcome.stars = Progress::run.lastRating.stars;
    outcome.stateHash = tape.DriveHash();
    return outcome;
}

void LevelRecorder::NoteOutcome(Runtime& runtime, const DriveTape& tape, Ticks startedAt, Replay& replay) {
    replay.level = Progress::run.chosenLevel;
    replay.bus = Progress::run.chosenVehicle;
    replay.outcome = OutcomeNow(runtime, tape, startedAt);
}

}  // namespace kerbside
