#include "ScoreTally.h"

#include "common/TweenRequests.h"
#include "platform/DebugLog.h"
#include "platform/SoundPlayer.h"
#include "platform/TweenFacility.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {
constexpr float kStageSeconds = 1.2f;
// The remaining time and the damage are not measured yet: every level pays its score plus 1000.
constexpr int kRemainingTimeScore = 1000;
constexpr int kPenaltyScore = 0;
}  // namespace

TweenRequest ScoreTally::SlideInFromLeft() {
    return MoveFrom(TweenSpace::World, Axes::X(), {-1500, 0, 0}, 1, 0, Ease::EaseInOutBack);
}

void ScoreTally::PayAndBeginTally(const std::function<void()>& unlock) {
    world().Sound().Play(SoundId::Fanfare, nullptr);
    chosenLevelScore_ = ScoreOfChosenLevel();
    const int total = chosenLevelScore_ + kRemainingTimeScore + kPenaltyScore;
    Progress progress = Progress::Of(world());
    const auto pay = [&] {
        unlock();
        progress.AddCoins(total);
    };
    // Another running copy of the game may hold the store for a while: the coins and the unlock are
    // kept then, and saved once it lets go.
    progress.GroupOrKeep(pay);
    Invoke(&ScoreTally::AssignLevelScore, Pacing().firstStageDelay);
}

void ScoreTally::AssignLevelScore() {
    thisLevelScore = chosenLevelScore_;
    CountUp(thisLevelScore, kStageSeconds, Stage::To<&ScoreTally::LevelScoreUpdateCallBack>(),
            Next::To<&ScoreTally::RemainingTimeScore>());
}

void ScoreTally::RemainingTimeScore() {
    remainingTime = kRemainingTimeScore;
    CountUp(remainingTime, kStageSeconds, Stage::To<&ScoreTally::RemainingTimeupdateCallback>(),
            Next::To<&ScoreTally::DamageAndPenalityScore>());
}

void ScoreTally::DamageAndPenalityScore() {
    penality = kPenaltyScore;
    CountUp(penality, Pacing().penaltyStageSeconds,
            Stage::To<&ScoreTally::DamageAndPenalityScoreUpdateCallback>(),
            Next::To<&ScoreTally::TotalScore>());
}

void ScoreTally::TotalScore() {
    totalScoreVal = thisLevelScore + remainingTime + penality;
    CountUp(totalScoreVal, kStageSeconds, Stage::To<&ScoreTally::TotalScoreUpdateCallback>(),
            Next::To<&ScoreTally::MoveButtonsPos>());
}

void ScoreTally::MoveButtonsPos() {
    buttonsCalled_ = true;
    world().Sound().Play(SoundId::TallyChime, nullptr);
    for (const Ref<GameObject>& button : AllBtns) {
        button->SetActive(true);
        world().Tweens().Start(*button, SlideInFromLeft());
    }
    Invoke(&ScoreTally::UpdateTotalCoins, Pacing().coinDelay);
}

// The stage counting now is replaced (an object runs one value tween at a time) by a count that
// stands on the total and ends the tally, so no later stage starts; one still waiting to begin is
// cancelled.
void ScoreTally::SkipCountUp() {
    if (buttonsCalled_) return;
    CancelInvoke(&ScoreTally::AssignLevelScore);
    thisLevelScore = chosenLevelScore_;
    remainingTime = kRemainingTimeScore;
    penality = kPenaltyScore;
    totalScoreVal = thisLevelScore + remainingTime + penality;
    LevelScoreUpdateCallBack(thisLevelScore);
    RemainingTimeupdateCallback(remainingTime);
    DamageAndPenalityScoreUpdateCallback(penality);
    world().Tweens().Start(
        Owner(), CountTo(totalScoreVal, totalScoreVal, 0, Stage::To<&ScoreTally::TotalScoreUpdateCallback>(),
                         Next::To<&ScoreTally::MoveButtonsPos>()));
}

void ScoreTally::TotalScoreUpdateCallback(int newVal) { ShowNumber(totalScoretext, newVal); }

// The coins were saved when the screen opened; this is only the moment the count-up reaches them.
void ScoreTally::UpdateTotalCoins() {}

void ScoreTally::ShowNumber(const Ref<GameObject>& textObject, int value) {
    UIText* text = textObject->GetComponent<UIText>();
    if (!text) {
        world().Log().Error(Class().name + ": \"" + textObject->Name() + "\" has no UIText to show " +
                            std::to_string(value) + " in");
        return;
    }
    text->text = std::to_string(value);
    TickHeard();
}

// The counters change every frame; a tick each frame would buzz, so ticks keep a small gap.
void ScoreTally::TickHeard() {
    constexpr double kTickGapSeconds = 0.07;
    const double now = world().Time().unscaledTime;
    if (now - lastTickAt_ < kTickGapSeconds) return;
    lastTickAt_ = now;
    world().Sound().Play(SoundId::TallyTick, nullptr, 0.6f);
}

void ScoreTally::CountUp(int target, float seconds, Stage onUpdate, Next onComplete) {
    world().Tweens().Start(Owner(), CountTo(0, target, seconds, onUpdate, onComplete));
}

// The scene promises a score for every level the level selection offers; a list cut short counts 0
// for the missing levels, with an error line, rather than reading past its end.
int ScoreTally::ScoreOfChosenLevel() {
    const int level = Progress::run.chosenLevel;
    if (level >= 0 && level < static_cast<int>(levelScore.size()))
        return levelScore[static_cast<std::size_t>(level)];
    world().Log().Error(Class().name + ": no level score for level " + std::to_string(level) +
                        "; counting 0");
    return 0;
}

}  // namespace kerbside
