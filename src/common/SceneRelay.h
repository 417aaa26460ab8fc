// Changes scene through the relay scene "Loading": the target's name goes into Loading.Levelname and
// the relay loads it, so every screen that leaves this way shows the same loading picture.
#pragma once

#include <string>

#include "platform/SceneLoader.h"
#include "platform/World.h"
#include "progress/Loading.h"

namespace kerbside {

inline void RelayTo(World& world, std::string sceneName) {
    Loading::Levelname = std::move(sceneName);
    world.Scenes().Load("Loading");
}

}  // namespace kerbside
