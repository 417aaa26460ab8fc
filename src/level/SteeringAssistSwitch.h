// The pause page's steering-assist switch. It sits on the HUD, which is up from the level's start,
// so the player's stored choice reaches the bus before the first step; the pause page's button
// flips it and its label says ON or OFF. Off until the player turns it on.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class SteeringAssistSwitch : public Described<SteeringAssistSwitch, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void Start() override;
    void ToggleSteeringAssist();

    Ref<UIText> label;

  private:
    bool IsOn() const;
    void Apply();
};

}  // namespace kerbside
