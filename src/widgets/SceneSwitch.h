// A button's way out of a screen that runs no game behaviour (the settings screen): loads the scene
// named in the scene file directly.
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class SceneSwitch : public Described<SceneSwitch, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void Load();

    std::string sceneName;
};

}  // namespace kerbside
