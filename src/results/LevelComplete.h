// The level-complete screen of the scene "LevelComplete": shows an interstitial, opens the next
// level and pays the total into the coins in one transaction, counts the total up, and slides in
// Next, Retry and Home, which leave at once through the relay.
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
    // Plays the drive just finished (in the window), then goes to the main menu.
    void WatchReplay();

  protected:
    TallyPacing Pacing() const override {
        return {.firstStageDelay = 0.2f, .penaltyStageSeconds = 0.2f, .coinDelay = 0.5f};
    }

  private:
    int CurrentLevel = 0;
};

}  // namespace kerbside
