// The best stars of every level on the level selection: three star images per level, in level
// order, lit for each star the level's best holds.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/UIImage.h"

namespace kerbside {

class LevelStarsBoard : public Described<LevelStarsBoard, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    // Entries 3(L - 1) to 3(L - 1) + 2 are level L's stars.
    std::vector<Ref<UIImage>> Stars;
    Color lit = {1, 0.8f, 0.15f, 1};
    Color unlit = {0, 0, 0, 0.3f};
};

}  // namespace kerbside
