// The level-complete screen of the scene "LevelComplete": shows an interstitial, opens the next
// level, counts up the total, slides in Next, Retry and Home, and adds the total to the coins.
// Its buttons leave at once through the relay, so a press within the coin delay adds nothing.
#pragma once

#include "ScoreTally.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class LevelComplete : public Described<LevelComplete, ScoreTally> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    void Next();
    void Retry();
    void Home();

  protected:
    TallyPacing Pacing() const override {
        return {.firstStageDelay = 0.2f, .penaltyStageSeconds = 0.2f, .coinDelay = 0.5f};
    }

  private:
    void UnlockNextLevel();

    int CurrentLevel = 0;
};

}  // namespace kerbside
