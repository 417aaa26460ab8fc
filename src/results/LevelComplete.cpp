#include "LevelComplete.h"

#include "ads/GoogleAdMobController.h"
#include "common/SceneRelay.h"
#include "common/StoredKeys.h"
#include "platform/SaturatingAdd.h"
#include "platform/SettingsStore.h"
#include "progress/LevelStars.h"

namespace kerbside {

const ClassInfo& LevelComplete::StaticClass() {
    static const ClassInfo info =
        DescribeClass<LevelComplete>("LevelComplete", [](ClassBuilder<LevelComplete>& c) {
            c.Field("CurrentLevel", &LevelComplete::CurrentLevel);
            DescribeTally(c);
            c.Method("Next", &LevelComplete::Next)
                .Method("Retry", &LevelComplete::Retry)
                .Method("Home", &LevelComplete::Home);
        });
    return info;
}

void LevelComplete::Start() {
    GoogleAdMobController::instance->RequestBannerAd();
    GoogleAdMobController::instance->ShowInterstitialAd();
    CurrentLevel = world().Store().GetInt(stored_keys::kCurrentLevel);
    // The level's writes go together with its coins: the next level opens exactly when its stars are
    // kept and its total is paid.
    PayAndBeginTally([this] {
        UnlockNextLevel();
        LevelStars::KeepBest(CurrentLevel);
    });
}

// Replaying an earlier level leaves the unlocked count as it is.
void LevelComplete::UnlockNextLevel() {
    SettingsStore& store = world().Store();
    if (CurrentLevel >= store.GetInt(stored_keys::kTotalLevelsUnlocked))
        store.SetInt(stored_keys::kTotalLevelsUnlocked,
                     SaturatingAdd(CurrentLevel, 1, world().Log(), stored_keys::kTotalLevelsUnlocked));
}

// levelToLoad keeps the level chosen on the level selection, so the next tally still pays that
// level's score unless the player chooses again.
void LevelComplete::Next() {
    world().Store().SetInt(stored_keys::kCurrentLevel,
                           SaturatingAdd(CurrentLevel, 1, world().Log(), stored_keys::kCurrentLevel));
    RelayTo(world(), "BusSelection");
}

void LevelComplete::Retry() { RelayTo(world(), "MainGameScene"); }

void LevelComplete::Home() { RelayTo(world(), "Menu"); }

}  // namespace kerbside
