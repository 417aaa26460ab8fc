// The level-complete panel: slides its content in each time it is enabled, counts up each stage in
// a text of its own, opens the next level by the "levels" counter, and leaves after a loading page
// and a 2 s wait, longer than its coin delay, so the coins are always added.
#pragma once

#include <vector>

#include "ScoreTally.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class LevelCompleteNew : public Described<LevelCompleteNew, ScoreTally> {
  public:
    static const ClassInfo& StaticClass();
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void HomeBtnClicked();
    void NextBtnClicked();

    static inline Ref<LevelCompleteNew> instance;

    std::vector<Ref<GameObject>> objToTween;
    Ref<GameObject> levelScoreText;
    Ref<GameObject> remainingTimeScoreText;
    Ref<GameObject> penalityScoreText;
    Ref<GameObject> loadingPage;

  protected:
    TallyPacing Pacing() const override {
        return {.firstStageDelay = 1.2f, .penaltyStageSeconds = 1.2f, .coinDelay = 1.5f};
    }
    void LevelScoreUpdateCallBack(int newValue) override { ShowNumber(levelScoreText, newValue); }
    void RemainingTimeupdateCallback(int newvalue) override { ShowNumber(remainingTimeScoreText, newvalue); }
    void DamageAndPenalityScoreUpdateCallback(int newvalue) override {
        ShowNumber(penalityScoreText, newvalue);
    }

  private:
    void UnlockNextLevel();
    void LoadMenu();
    void LoadLevelSelection();
};

}  // namespace kerbside
