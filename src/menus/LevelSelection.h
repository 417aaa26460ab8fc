// The level selection: one button per level, a lock over every level not yet open, the player's
// coins. An open level is remembered (as the stored current level and as this run's chosen level,
// published as levelToLoad) and leads on to the bus selection; a locked one is ignored. Levels 1 to
// the stored count of open levels are open.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class LevelSelection : public Described<LevelSelection, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Awake() override;
    void Start() override;

    void LoadLevel(int LevelNumber);
    void Back();
    void Settings();
    void More();

    static inline Ref<LevelSelection> Instance;

    Ref<GameObject> BackBtn;
    // Entry k (from 0) lies over the button of level k + 2: level 1 is always open.
    std::vector<Ref<GameObject>> Locks;
    Ref<UIText> totalCoinsText;

  private:
    void CheckLocks();
    void UpdateGemsAndCoinstext();
};

}  // namespace kerbside
