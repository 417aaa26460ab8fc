/*
 * Wires one session together in its constructor, where the order matters: the log is set up before
 * the store that is opened with it, the store and the filled class registry come before the
 * runtime that is given both, and the runtime comes before the systems added to it. The destructor
 * takes the sound and listener systems out again by hand, because they are declared after the
 * runtime and so are destroyed before it.
 */
#include "GameSession.h"

#include "BrowserStorage.h"
#include "ShareDrive.h"
#include "ads/AdsClasses.h"
#include "engine/EngineClasses.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SqliteSettingsStore.h"
#include "level/LevelClasses.h"
#include "menus/MenuClasses.h"
#include "physics/PhysicsModule.h"
#include "progress/ProgressClasses.h"
#include "results/ResultClasses.h"
#include "widgets/WidgetClasses.h"

namespace kerbside {

namespace {

void AddAll(ClassRegistry& registry, const std::vector<const ClassInfo*>& classes) {
    for (const ClassInfo* info : classes) registry.Add(*info);
}

}  // namespace

GameSession::GameSession(const SessionOptions& options) : assetsFolder_(options.assetsFolder) {
    log_.SetEcho(options.echoLog);
    if (!options.logFile.empty()) log_.OpenFile(options.logFile);
    // Either store sits behind a StoreDetour, so the runtime keeps one reference while a watched
    // drive diverts the reads and writes elsewhere.
    if (options.storePath.empty())
        store_ = std::make_unique<StoreDetour>(std::make_unique<MemorySettingsStore>());
    else
        store_ = std::make_unique<StoreDetour>(KeptByBrowser(SqliteSettingsStore::Open(
            options.storePath, log_, {.pathIsTheGames = options.storePathIsTheGames})));
    RegisterEngineClasses(classes_);
    RegisterPhysicsClasses(classes_);
    for (const auto& layer :
         {ProgressClasses(), WidgetClasses(), LevelClasses(), ResultClasses(), MenuClasses(), AdsClasses()})
        AddAll(classes_, layer);
    AddAll(classes_, {&ShareDrive::StaticClass()});
    RuntimeOptions runtimeOptions;
    runtimeOptions.assetsFolder = options.assetsFolder;
    runtimeOptions.waitForLoads = options.headless;
    runtime_ = std::make_unique<Runtime>(classes_, runtimeOptions, log_, *store_);
    runtime_->MutableConfig().Read(options.assetsFolder + "/config.json", log_);
    physics_ = CreatePhysicsSystem(*runtime_);
    if (physics_) runtime_->AddSystem(*physics_);
    runtime_->AddSystem(listener_);
    if (!options.headless) {
        audio_ = AudioSystem::ForDevice(log_);
        runtime_->AddSystem(*audio_);
    }
    // A refused outcome does not stop the set-up: the ads are attached all the same, and the
    // caller learns of the refusal only from SetupError().
    ads_ = std::make_unique<adsim::LocalMobileAds>(*runtime_, options.headless);
    if (!ads_->Configure(options.assetsFolder + "/ads.json", options.adsOutcomes, setupError_))
        setupError_ = "--ads: " + setupError_;
    runtime_->SetAds(ads_.get());
    runtime_->AddSystem(*ads_);
    runtime_->AddSystem(headlessTouch_);
}

GameSession::~GameSession() {
    // The systems go before the runtime; it must not call them while it winds down.
    if (captureMix_) runtime_->RemoveSystem(*captureMix_);
    if (audio_) runtime_->RemoveSystem(*audio_);
    runtime_->RemoveSystem(listener_);
}

void GameSession::SetListenerFollowsBus(bool follows) {
    // Taken out first in both cases, so that a second call with true does not add the listener
    // twice.
    runtime_->RemoveSystem(listener_);
    if (follows) runtime_->AddSystem(listener_);
}

AudioSystem* GameSession::CaptureMix(std::string& error) {
    // A failed attempt leaves the pointer null, so the next call tries the device again; after a
    // success the same mix is returned.
    if (!captureMix_) {
        captureMix_ = AudioSystem::ForCapture(log_, error);
        if (!captureMix_) return nullptr;
        runtime_->AddSystem(*captureMix_);
    }
    return captureMix_.get();
}

}  // namespace kerbside
