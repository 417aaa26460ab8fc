// Leaving the game from the main menu, after asking: Ask shows the question, Confirm closes the
// game, Cancel only hides the question. The phone's back button reaches Ask (and Cancel while the
// question is up), so a stray press never closes the game at once.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class QuitGame : public Described<QuitGame, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void Ask();
    void Confirm();
    void Cancel();

    Ref<GameObject> confirmPanel;
};

}  // namespace kerbside
