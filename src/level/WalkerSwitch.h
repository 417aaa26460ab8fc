// The HUD's walk button: the driver steps out as the first-person walker beside the player's bus,
// and steps back in on the next press. The walking keys would drive the bus as well, so the bus is
// held (kinematic) while the walker is out, unless something else had already frozen it.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class WalkerSwitch : public Described<WalkerSwitch, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void ToggleWalker();

    // Set in the scene: the walker (CharacterControl with its controller and child "Camera").
    Ref<GameObject> walker;

  private:
    void StepOut();
    void StepIn();

    bool heldBus_ = false;
};

}  // namespace kerbside
