// The level-fail screen: asks for a banner and an interstitial, slides Retry and then Home in from
// the right, and leaves through the relay. It changes no stored progress.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class LevelFail : public Described<LevelFail, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    void Retry();
    void Home();
    // Plays the drive just finished (in the window), then goes to the main menu.
    void WatchReplay();
    // Bound to the rate button, which has no action in this game.
    void Rate() {}

    Ref<GameObject> Retrybtn;
    Ref<GameObject> Homebtn;
};

}  // namespace kerbside
