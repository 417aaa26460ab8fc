// The engine behind the World interface: owns the scene graph and runs the frame.
//
// One frame, in order:
//   1. input (written by the caller before RunFrame)   2. time advances by unscaled time x time scale
//   3. Start for behaviours not yet started            4. fixed 0.02 s steps: physics, then its callbacks
//   5. main-thread actions, then Update                6. per-frame routines
//   7. delayed calls that came due                     8. tweens
//   9. end of frame: deferred destroys, then a pending scene load
//  10. systems' end-of-frame work (drawing, in a window)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ClassRegistry.h"
#include "EngineSystem.h"
#include "GameConfig.h"
#include "InputFrame.h"
#include "Lifecycle.h"
#include "RoutineRunner.h"
#include "SceneGraph.h"
#include "SceneManager.h"
#include "Scheduler.h"
#include "SeededRandom.h"
#include "SoundBoard.h"
#include "StoredVehicleSettings.h"
#include "Ticks.h"
#include "TweenEngine.h"
#include "platform/UIButton.h"
#include "platform/World.h"

namespace kerbside {

struct RuntimeOptions {
    std::string assetsFolder;
    std::uint32_t randomSeed = 20261222;
    // Wait for scene-loading workers before each frame, so a run depends on game time only.
    bool waitForLoads = false;
};

class Runtime final : public World {
  public:
    Runtime(const ClassRegistry& classes, RuntimeOptions options, DebugLog& log, SettingsStore& store);
    ~Runtime() override;

    // Loads the first scene at once, as the game does at launch. False when it cannot be read.
    bool Boot(const std::string& firstScene);
    void RunFrame(Ticks unscaledDelta);

    // World
    GameObject* Find(std::string_view name) override { return graph_.Find(name); }
    GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation) override;
    void Destroy(GameObject& object) override;
    void KeepAcrossScenes(GameObject& object) override {
        graph_.Keep(object);
        NoteStructureChange();
    }
    SceneLoader& Scenes() override { return scenes_; }
    const GameTime& Time() const override { return time_; }
    void SetTimeScale(float scale) override { time_.timeScale = scale < 0 ? 0 : scale; }
    TweenFacility& Tweens() override { return tweens_; }
    SettingsStore& Store() override { return store_; }
    DebugLog& Log() override { return log_; }
    RandomSource& Random() override { return random_; }
    InputState& Input() override { return input_; }
    ads::MobileAds& Ads() override;
    VehicleControllerSettings& Vehicles() override { return vehicles_; }
    SoundPlayer& Sound() override { return sound_; }
    void OpenUrl(const std::string& url) override;
    void Quit() override;
    bool QuitRequested() const { return quitRequested_; }
    // Back as the running world after a session run inside this one has ended.
    void MakeCurrent() { World::Install(this); }
    std::string Config(std::string_view key, std::string_view fallback) const override {
        return config_.Get(key, fallback);
    }
    void Invoke(Behaviour& behaviour, std::string_view method, float delaySeconds) override;
    void CancelInvoke(Behaviour& behaviour, std::string_view method) override;
    void StartRoutine(Behaviour& behaviour, std::function<bool()> step) override;
    void LiveStateMayChange(GameObject& root, const std::function<void()>& change) override;
    void LiveStateMayChange(Component& component, const std::function<void()>& change) override;

    // Wiring, done by the app before Boot.
    void SetAds(ads::MobileAds* ads) { ads_ = ads; }
    void AddSystem(EngineSystem& system) { systems_.push_back(&system); }
    // A system that goes before the runtime (a window closed by its owner) takes itself out first.
    void RemoveSystem(EngineSystem& system) { std::erase(systems_, &system); }
    void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }
    // Where the program cannot end itself (a web page), what the player's leaving does instead of
    // asking the program to end.
    void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
    void SetSceneLoadedListener(std::function<void(const std::string&)> listener) {
        sceneLoaded_ = std::move(listener);
    }
    // Asked of every press that reaches a bound method, with the argument it would pass, if any:
    // false holds the press back (a drive being watched is pressed by its recording alone).
    using PressGate = std::function<bool(const UIButton&, std::optional<int>)>;
    void SetPressGate(PressGate gate) { pressGate_ = std::move(gate); }
    GameConfig& MutableConfig() { return config_; }

    // Physics and the console deliver contact events through these.
    void DeliverContactBegin(GameObject& object, const Contact& contact);
    void DeliverTriggerStay(GameObject& object, const Contact& contact);
    void DeliverTriggerExit(GameObject& object, const Contact& contact);
    // The object stays inside a volume tagged `tag` for the next `steps` physics steps (or leaves it
    // in the next step), as the scenario console asks.
    void InjectTriggerStay(GameObject& object, std::string tag, int steps);
    void InjectTriggerExit(GameObject& object, std::string tag);
    bool InjectionsPending() const { return !injections_.empty(); }

    // Clicks a button: calls its bound method. False when the button is not live or not bound.
    bool Press(UIButton& button);
    // Thread-safe: runs `action` on the main thread before the next updates.
    void PostToMainThread(std::function<void()> action);
    // Holds scaled time still (a full-screen ad on screen, the app in the background).
    void SetExternalPause(bool paused) { externalPause_ = paused; }
    bool ExternalPause() const { return externalPause_; }

    const SceneGraph& Graph() const { return graph_; }
    // Grows whenever the objects in the graph, their order, or which of them and of their components
    // are live may have changed (a scene activated, a copy placed, an object marked for destruction or
    // removed, an activation or enabling). What is derived from a walk of the graph stays valid, raw
    // pointers included, while it is unchanged: nothing leaves the graph without a bump.
    std::uint64_t StructureVersion() const { return structureVersion_; }
    // For changes the runtime cannot see, such as the console writing a collider's trigger flag.
    void NoteStructureChange() { ++structureVersion_; }
    const ClassRegistry& Classes() const { return classes_; }
    InputFrame& MutableInput() { return input_; }
    SoundBoard& Sounds() { return sound_; }
    SeededRandom& MutableRandom() { return random_; }
    Scheduler& DelayedCalls() { return scheduler_; }
    SceneManager& MutableScenes() { return scenes_; }
    Ticks UnscaledNow() const { return unscaledNow_; }
    Ticks ScaledNow() const { return scaledNow_; }
    // The next fixed step falls a whole step of scaled time from now, whatever the frames before
    // left over: a drive cut from a run starts on the same step as the run it was cut from.
    void RestartFixedSteps() { fixedAccumulator_ = 0; }
    // Sets both clocks, for a drive cut from a run to go on at the times it went on at then (a
    // traffic light's phase follows game time).
    void SetClocks(Ticks scaled, Ticks unscaled);
    // Whether each frame first waits for the scene loads under way, so that a run depends on game time only.
    bool WaitsForLoads() const { return options_.waitForLoads; }
    void SetWaitForLoads(bool wait) { options_.waitForLoads = wait; }

  private:
    struct Injection {
        Ref<GameObject> object;
        std::string tag;
        int steps;
        bool exit;
    };
    void AdvanceTime(Ticks unscaledDelta);
    void RunFixedSteps();
    void DeliverInjections();
    void RunMainThreadActions();
    void RunUpdates();
    void EndOfFrame();
    void ActivateScene(const SceneData& scene);

    const ClassRegistry& classes_;
    RuntimeOptions options_;
    DebugLog& log_;
    SettingsStore& store_;
    SceneGraph graph_;
    Lifecycle lifecycle_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    TweenEngine tweens_;
    SceneManager scenes_;
    InputFrame input_;
    SeededRandom random_;
    GameConfig config_;
    StoredVehicleSettings vehicles_;
    SoundBoard sound_;
    ads::MobileAds* ads_ = nullptr;
    std::vector<EngineSystem*> systems_;
    std::function<void(const std::string&)> urlOpener_;
    std::function<void()> quitHandler_;
    std::function<void(const std::string&)> sceneLoaded_;
    PressGate pressGate_;

    GameTime time_;
    Ticks unscaledNow_ = 0;
    Ticks scaledNow_ = 0;
    Ticks fixedAccumulator_ = 0;
    bool externalPause_ = false;
    bool quitRequested_ = false;

    std::uint64_t structureVersion_ = 1;
    // The behaviours of objects active in the hierarchy, in scene order, as of `updatesVersion_`.
    std::vector<Ref<Behaviour>> updateList_;
    std::uint64_t updatesVersion_ = 0;

    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Injection> injections_;
    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadActions_;
};

}  // namespace kerbside
