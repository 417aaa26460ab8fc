// The count-up shared by the level-complete screen and panel: level score, remaining-time score,
// damage and penalty, then the total, each a value tween whose completion starts the next stage;
// then the buttons slide in. The total is paid into the coins when the screen opens, in the same
// transaction as the level it unlocks, so no moment of the screen (an interstitial the phone kills, a
// button pressed early) can leave a level opened but unpaid; the count-up only shows what is saved.
// A tap on the tally (SkipCountUp) jumps to its end: the stages show their totals and the buttons
// slide in at once; the coins are the ones already paid. The two screens differ only in their
// pacing, in which stages they show, and in what they unlock.
#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Tween.h"

namespace kerbside {

struct TallyPacing {
    float firstStageDelay;      // from BeginTally to the level-score stage
    float penaltyStageSeconds;  // the other stages take 1.2 s each
    float coinDelay;            // from the buttons' arrival to the coin update
};

class ScoreTally : public Behaviour {
  public:
    void AssignLevelScore();
    void RemainingTimeScore();
    void DamageAndPenalityScore();
    void TotalScore();
    void MoveButtonsPos();
    // Does nothing once the buttons are on their way in.
    void SkipCountUp();

    // Entry n is the level score of level n; entry 0 stands for "no level chosen in this run".
    std::vector<int> levelScore;
    std::vector<Ref<GameObject>> AllBtns;
    Ref<GameObject> totalScoretext;

  protected:
    virtual TallyPacing Pacing() const = 0;
    // Commits `unlock`'s writes together with the tally's total added to the coins, then starts the
    // count-up.
    void PayAndBeginTally(const std::function<void()>& unlock);

    // Stage updates that a screen may show; only the total is shown by default.
    virtual void LevelScoreUpdateCallBack(int) {}
    virtual void RemainingTimeupdateCallback(int) {}
    virtual void DamageAndPenalityScoreUpdateCallback(int) {}
    void TotalScoreUpdateCallback(int newVal);
    void UpdateTotalCoins();

    // The buttons' and the panel's slide-in: from world x = -1500 back into place.
    static TweenRequest SlideInFromLeft();
    // Writes `value` in plain decimal digits into the UI text on `textObject`.
    void ShowNumber(const Ref<GameObject>& textObject, int value);

    // Adds the tally's fields and named methods to a screen's reflection table.
    template <class Screen>
    static void DescribeTally(ClassBuilder<Screen>& c);

    int thisLevelScore = 0;
    int remainingTime = 0;
    int penality = 0;
    int totalScoreVal = 0;

  private:
    using Stage = BehaviourCall<int>;
    using Next = BehaviourCall<>;
    void CountUp(int target, float seconds, Stage onUpdate, Next onComplete);
    int ScoreOfChosenLevel();
    void TickHeard();

    // Read once as the screen opens: the payment and the count-up show the same score.
    int chosenLevelScore_ = 0;
    bool buttonsCalled_ = false;
    double lastTickAt_ = -1;
};

template <class Screen>
void ScoreTally::DescribeTally(ClassBuilder<Screen>& c) {
    using Tally = ScoreTally;
    c.Field("levelScore", static_cast<std::vector<int> Screen::*>(&Tally::levelScore))
        .Field("AllBtns", static_cast<std::vector<Ref<GameObject>> Screen::*>(&Tally::AllBtns))
        .Field("totalScoretext", static_cast<Ref<GameObject> Screen::*>(&Tally::totalScoretext))
        .Field("thisLevelScore", static_cast<int Screen::*>(&Tally::thisLevelScore))
        .Field("remainingTime", static_cast<int Screen::*>(&Tally::remainingTime))
        .Field("penality", static_cast<int Screen::*>(&Tally::penality))
        .Field("totalScoreVal", static_cast<int Screen::*>(&Tally::totalScoreVal))
        .Method("AssignLevelScore", &Tally::AssignLevelScore)
        .Method("RemainingTimeScore", &Tally::RemainingTimeScore)
        .Method("DamageAndPenalityScore", &Tally::DamageAndPenalityScore)
        .Method("TotalScore", &Tally::TotalScore)
        .Method("MoveButtonsPos", &Tally::MoveButtonsPos)
        .Method("SkipCountUp", &Tally::SkipCountUp)
        .Method("LevelScoreUpdateCallBack", &Tally::LevelScoreUpdateCallBack)
        .Method("RemainingTimeupdateCallback", &Tally::RemainingTimeupdateCallback)
        .Method("DamageAndPenalityScoreUpdateCallback", &Tally::DamageAndPenalityScoreUpdateCallback)
        .Method("TotalScoreUpdateCallback", &Tally::TotalScoreUpdateCallback)
        .Method("UpdateTotalCoins", &Tally::UpdateTotalCoins);
}

}  // namespace kerbside
