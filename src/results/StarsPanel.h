// The stars of the level just completed, on the level-complete screen: the level's stars lit among
// three, the four parts they come from, the ride's counts behind the driving part, and the best
// kept for the level. With no rating of this
// level in this run (a screen opened some other way) it shows no stars lit and no parts.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"

namespace kerbside {

class StarsPanel : public Described<StarsPanel, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    std::vector<Ref<UIImage>> Stars;
    Ref<UIText> Parts;
    // The ride's counts; a screen without it shows only the parts.
    Ref<UIText> Ride;
    Ref<UIText> Best;
    Color lit = {1, 0.8f, 0.15f, 1};
    Color unlit = {1, 1, 1, 0.18f};
};

}  // namespace kerbside
