/*
 * Prepares the level screen and guards the way into a level. Start opens the first level in the
 * stored progress, then hides the locks of open levels and fills in the coins. LoadLevel reads the
 * stored count again, so a click is judged by the store and not by which locks are visible.
 */
#include "LevelSelection.h"

#include <string>

#include "DeveloperStorePage.h"
#include "ads/GoogleAdMobController.h"
#include "common/SceneRelay.h"
#include "common/TweenRequests.h"
#include "platform/ClassBuilder.h"
#include "platform/TweenFacility.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"

namespace kerbside {

const ClassInfo& LevelSelection::StaticClass() {
    static const ClassInfo info =
        DescribeClass<LevelSelection>("LevelSelection", [](ClassBuilder<LevelSelection>& c) {
            c.StaticField("Instance", &LevelSelection::Instance)
                .StaticField("levelToLoad", &Progress::run.chosenLevel)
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
    // Comes before CheckLocks so that the locks are judged by the count as it stands after this
    // call.
    Progress::Of(world()).OpenFirstLevel();
    CheckLocks();
    UpdateGemsAndCoinstext();
    world().Tweens().Start(*BackBtn,
                           MoveFrom(TweenSpace::Local, Axes::Y(), {0, -2000, 0}, 0.7f, 0.1f, Ease::Spring));
}

void LevelSelection::CheckLocks() {
    // Lock k, counted from 1, covers level k + 1, which is open when k < unlocked. With 3 levels
    // open, k = 1 and 2 pass, and the locks of levels 2 and 3 go.
    const int unlocked = Progress::Of(world()).TotalLevelsUnlocked();
    // Only hides: a lock the scene shows stays until its level opens.
    for (int k = 1; k <= static_cast<int>(Locks.size()); ++k)
        if (k < unlocked) Locks[static_cast<std::size_t>(k - 1)]->SetActive(false);
}

void LevelSelection::UpdateGemsAndCoinstext() {
    totalCoinsText->text = std::to_string(Progress::Of(world()).TotalCoins());
}

void LevelSelection::LoadLevel(int LevelNumber) {
    Progress progress = Progress::Of(world());
    if (progress.TotalLevelsUnlocked() < LevelNumber) return;
    progress.SetCurrentLevel(LevelNumber);
    // Both records of the level are set before the relay, so they are ready for the screens that
    // follow.
    Progress::run.chosenLevel = LevelNumber;
    RelayTo(world(), "BusSelection");
}

void LevelSelection::Back() { RelayTo(world(), "Menu"); }

void LevelSelection::Settings() { RelayTo(world(), "Settings"); }

void LevelSelection::More() { world().OpenUrl(EnglishDeveloperStoreUrl(world())); }

}  // namespace kerbside
