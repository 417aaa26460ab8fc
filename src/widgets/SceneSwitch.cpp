/*
 * Loads the scene named by a described field when its described method is called; it keeps no
 * state and asks for no confirmation.
 */
#include "SceneSwitch.h"

#include "platform/ClassBuilder.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& SceneSwitch::StaticClass() {
    static const ClassInfo info = DescribeClass<SceneSwitch>("SceneSwitch", [](ClassBuilder<SceneSwitch>& c) {
        c.Field("sceneName", &SceneSwitch::sceneName).Method("Load", &SceneSwitch::Load);
    });
    return info;
}

void SceneSwitch::Load() { world().Scenes().Load(sceneName); }

}  // namespace kerbside
