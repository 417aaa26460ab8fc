#include "LevelComplete.h"

#include "ads/GoogleAdMobController.h"
#include "common/SceneRelay.h"
#include "progress/LevelStars.h"
#include "progress/Progress.h"

namespace kerbside {

const ClassInfo& LevelComplete::StaticClass() {
    static const ClassInfo info =
        DescribeClass<LevelComplete>("LevelComplete", [](ClassBuilder<LevelComplete>& c) {
            c.Field("CurrentLevel", &LevelComplete::CurrentLevel);
            DescribeTally(c);
            c.Method("Next", &LevelComplete::Next)
                .Method("Retry", &LevelComplete::Retry)
                .Method("Home", &LevelComplete::Home)
                .Method("WatchReplay", &LevelComplete::WatchReplay);
        });
    return info;
}

void LevelComplete::Start() {
    GoogleAdMobController::instance->RequestBannerAd();
    GoogleAdMobController::instance->ShowInterstitialAd();
    CurrentLevel = Progress::Of(world()).CurrentLevel();
    // The level's writes go together with its coins: the next level opens exactly when its stars are
    // kept and its total is paid.
    PayAndBeginTally([this] {
        Progress::Of(world()).UnlockLevelAfter(CurrentLevel);
        LevelStars::KeepBest(CurrentLevel);
    });
}

// The run's chosen level stays the one chosen on the level selection, so the next tally still pays
// that level's score unless the player chooses again.
void LevelComplete::Next() {
    Progress::Of(world()).ChooseLevelAfter(CurrentLevel);
    RelayTo(world(), "BusSelection");
}

void LevelComplete::Retry() { RelayTo(world(), "MainGameScene"); }

void LevelComplete::WatchReplay() { Progress::run.watchLastDrive = true; }

void LevelComplete::Home() { RelayTo(world(), "Menu"); }

}  // namespace kerbside
