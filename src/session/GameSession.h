// One run of the game: the log, the stored settings, the class registry, the engine and the
// systems plugged into it (physics, the local ads SDK, the window), wired together.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ListenerOnBus.h"
#include "StoreDetour.h"
#include "adsim/LocalMobileAds.h"
#include "audio/AudioSystem.h"
#include "engine/ClassRegistry.h"
#include "engine/EngineSystem.h"
#include "engine/LogSink.h"
#include "engine/Runtime.h"
#include "physics/PhysicsSystem.h"
#include "platform/SettingsStore.h"
#include "render/input/HeadlessTouch.h"
#include "render/input/SyntheticInput.h"
#include "render/window/FrameCapture.h"

namespace kerbside {

struct SessionOptions {
    std::string assetsFolder = KERBSIDE_ASSETS;
    std::string storePath;             // empty: the store is in memory and thrown away afterwards
    bool storePathIsTheGames = false;  // the player's folder, not a path the player named
    std::string logFile;               // empty: no log file
    bool headless = true;
    bool echoLog = true;
    std::vector<std::string>
        adsOutcomes;  // how the local ads SDK's loads end ("no-fill", "interstitial=error")
};

class GameSession {
  public:
    explicit GameSession(const SessionOptions& options);
    ~GameSession();

    Runtime& Engine() { return *runtime_; }
    LogSink& Log() { return log_; }
    SettingsStore& Store() { return *store_; }
    // The store's place, which a watched drive takes for a while.
    StoreDetour& StorePlace() { return *store_; }
    const ClassRegistry& Classes() const { return classes_; }
    // Null when the session runs without physics.
    PhysicsSystem* Physics() { return physics_.get(); }
    // The on-screen driving controls of a run without a window, for the scenario console's touches.
    HeadlessTouch& HeadlessTouches() { return headlessTouch_; }
    adsim::LocalMobileAds& Ads() { return *ads_; }
    // The window's screenshots and scripted touches and keys while the session has a window; null headless.
    FrameCapture* Capture() const { return capture_; }
    SyntheticInput* SyntheticEvents() const { return syntheticEvents_; }
    void SetWindow(FrameCapture* capture, SyntheticInput* events) {
        capture_ = capture;
        syntheticEvents_ = events;
    }
    // With a window the sound is heard from its camera, which it sets itself; without one, from
    // behind the player's bus.
    void SetListenerFollowsBus(bool follows);
    // The mix on the loopback device that captures and tests record from, made at the first call;
    // null, with the reason, when OpenAL has no loopback device.
    AudioSystem* CaptureMix(std::string& error);
    // Why the session's set-up was refused (a bad ads outcome), or empty.
    const std::string& SetupError() const { return setupError_; }
    // The game's own files: scenes, prefabs, configuration, the font.
    const std::string& AssetsFolder() const { return assetsFolder_; }

    static constexpr const char* kStartupScene = "Startup";
    bool Boot() { return runtime_->Boot(kStartupScene); }

  private:
    std::string assetsFolder_;
    LogSink log_;
    std::unique_ptr<StoreDetour> store_;
    ClassRegistry classes_;
    HeadlessTouch headlessTouch_;  // outlives the runtime that holds it as a system
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<PhysicsSystem> physics_;
    // After the runtime: the SDK's thread stops before the objects its callbacks reach go.
    std::unique_ptr<adsim::LocalMobileAds> ads_;
    ListenerOnBus listener_;
    std::unique_ptr<AudioSystem> audio_;  // the player's device; none headless
    std::unique_ptr<AudioSystem> captureMix_;
    std::string setupError_;
    FrameCapture* capture_ = nullptr;
    SyntheticInput* syntheticEvents_ = nullptr;
};

}  // namespace kerbside
