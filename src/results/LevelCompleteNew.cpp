/*
 * Drives the level-complete panel on top of the tally in ScoreTally. Start hands UnlockNextLevel
 * to PayAndBeginTally, which runs it just before adding the coins and then schedules the count-up.
 * The buttons take a separate path: each shows the loading page and loads its scene through a
 * delayed call.
 */
#include "LevelCompleteNew.h"

#include "platform/SceneLoader.h"
#include "platform/TweenFacility.h"
#include "platform/World.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {
// The panel's counter stops at the last level.
constexpr int kLastLevel = 15;
// Seconds the loading page stands before the scene loads. The payment does not hang on this wait:
// PayAndBeginTally makes it in Start, and UpdateTotalCoins does nothing.
constexpr float kLeaveDelay = 2;
}  // namespace

const ClassInfo& LevelCompleteNew::StaticClass() {
    static const ClassInfo info =
        DescribeClass<LevelCompleteNew>("LevelCompleteNew", [](ClassBuilder<LevelCompleteNew>& c) {
            c.StaticField("instance", &LevelCompleteNew::instance)
                .Field("objToTween", &LevelCompleteNew::objToTween)
                .Field("levelScoreText", &LevelCompleteNew::levelScoreText)
                .Field("remainingTimeScoreText", &LevelCompleteNew::remainingTimeScoreText)
                .Field("penalityScoreText", &LevelCompleteNew::penalityScoreText)
                .Field("loadingPage", &LevelCompleteNew::loadingPage);
            // Adds the inherited tally fields and methods, with the field pointers cast to this
            // class.
            DescribeTally(c);
            c.Method("HomeBtnClicked", &LevelCompleteNew::HomeBtnClicked)
                .Method("NextBtnClicked", &LevelCompleteNew::NextBtnClicked)
                .Method("LoadMenu", &LevelCompleteNew::LoadMenu)
                .Method("LoadLevelSelection", &LevelCompleteNew::LoadLevelSelection);
        });
    return info;
}

void LevelCompleteNew::Awake() { instance = this; }

void LevelCompleteNew::OnEnable() {
    for (const Ref<GameObject>& object : objToTween) world().Tweens().Start(*object, SlideInFromLeft());
}

void LevelCompleteNew::Start() {
    PayAndBeginTally([this] { UnlockNextLevel(); });
}

// Opens one more level, not up to the level played: the counter moves a step per completion.
void LevelCompleteNew::UnlockNextLevel() {
    Progress progress = Progress::Of(world());
    const int level = Progress::run.chosenLevel;
    // With 4 levels unlocked, completing level 3 changes nothing, while completing 4 or 6 gives 5.
    // Replaying an earlier level therefore never moves the counter, nor does a level above
    // kLastLevel.
    if (level >= progress.LevelsUnlocked() && level <= kLastLevel)
        progress.SetLevelsUnlocked(progress.LevelsUnlocked() + 1);
}

void LevelCompleteNew::HomeBtnClicked() {
    loadingPage->SetActive(true);
    Invoke(&LevelCompleteNew::LoadMenu, kLeaveDelay);
}

void LevelCompleteNew::NextBtnClicked() {
    loadingPage->SetActive(true);
    Invoke(&LevelCompleteNew::LoadLevelSelection, kLeaveDelay);
}

void LevelCompleteNew::LoadMenu() { world().Scenes().Load("0_MenuScene"); }

void LevelCompleteNew::LoadLevelSelection() { world().Scenes().Load("0_LevelSelection"); }

}  // namespace kerbside
