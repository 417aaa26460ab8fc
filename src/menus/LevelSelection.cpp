#include "LevelSelection.h"

#include <string>

#include "DeveloperStorePage.h"
#include "ads/GoogleAdMobController.h"
#include "common/SceneRelay.h"
#include "common/StoredKeys.h"
#include "common/TweenRequests.h"
#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/TweenFacility.h"
#include "progress/GameEnums.h"

namespace kerbside {

const ClassInfo& LevelSelection::StaticClass() {
    static const ClassInfo info =
        DescribeClass<LevelSelection>("LevelSelection", [](ClassBuilder<LevelSelection>& c) {
            c.StaticField("Instance", &LevelSelection::Instance)
                .StaticField("levelToLoad", &LevelSelection::levelToLoad)
                .Field("BackBtn", &LevelSelection::BackBtn)
                .Field("Locks", &LevelSelection::Locks)
                .Field("totalCoinsText", &LevelSelection::totalCoinsText)
                .Method("LoadLevel", &LevelSelection::LoadLevel)
                .Method("Back", &LevelSelection::Back)
                .Method("Settings", &LevelSelection::Settings)
                .Method("More", &LevelSelection::More);
        });
    return info;
}

void LevelSelection::Awake() {
    Instance = this;
    GoogleAdMobController::instance->RequestBannerAd();
}

void LevelSelection::Start() {
    SettingsStore& store = world().Store();
    // A stored 0 is as good as missing here: level 1 must always be open.
    if (store.GetInt(stored_keys::kTotalLevelsUnlocked) == 0)
        store.SetInt(stored_keys::kTotalLevelsUnlocked, 1);
    CheckLocks();
    UpdateGemsAndCoinstext();
    world().Tweens().Start(*BackBtn,
                           MoveFrom(TweenSpace::Local, Axes::Y(), {0, -2000, 0}, 0.7f, 0.1f, Ease::Spring));
}

void LevelSelection::CheckLocks() {
    const int unlocked = world().Store().GetInt(stored_keys::kTotalLevelsUnlocked);
    // Only hides: a lock the scene shows stays until its level opens.
    for (int k = 1; k <= static_cast<int>(Locks.size()); ++k)
        if (k < unlocked) Locks[static_cast<std::size_t>(k - 1)]->SetActive(false);
}

void LevelSelection::UpdateGemsAndCoinstext() {
    totalCoinsText->text = std::to_string(GameEnums::TotalCoins());
}

void LevelSelection::LoadLevel(int LevelNumber) {
    if (world().Store().GetInt(stored_keys::kTotalLevelsUnlocked) < LevelNumber) return;
    world().Store().SetInt(stored_keys::kCurrentLevel, LevelNumber);
    levelToLoad = LevelNumber;
    RelayTo(world(), "BusSelection");
}

void LevelSelection::Back() { RelayTo(world(), "Menu"); }

void LevelSelection::Settings() { RelayTo(world(), "Settings"); }

void LevelSelection::More() { world().OpenUrl(EnglishDeveloperStoreUrl(world())); }

}  // namespace kerbside
