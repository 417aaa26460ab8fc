// Resets the player's progress after asking: AskReset shows the confirmation panel, ConfirmReset
// clears the stored settings in one transaction, keeping the integer settings named in `keptKeys`
// (volume, quality, controls are preferences, not progress), and reloads the screen so that every
// control shows the fresh values; CancelReset only hides the panel.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class ProgressReset : public Described<ProgressReset, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void AskReset();
    void ConfirmReset();
    void CancelReset();

    Ref<GameObject> confirmPanel;
    std::vector<std::string> keptKeys;
};

}  // namespace kerbside
