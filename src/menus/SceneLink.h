// A button's way to a screen that no other screen leads to (the vehicle shop): relays to the scene
// named in the scene file, as the other screens' buttons do.
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class SceneLink : public Described<SceneLink, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void Open();

    std::string sceneName;
};

}  // namespace kerbside
