/*
 * Hands the sceneName held by the component to RelayTo when Open is called, without checking it
 * first, so an empty name is passed on too.
 */
#include "SceneLink.h"

#include "common/SceneRelay.h"
#include "platform/ClassBuilder.h"

namespace kerbside {

const ClassInfo& SceneLink::StaticClass() {
    static const ClassInfo info = DescribeClass<SceneLink>("SceneLink", [](ClassBuilder<SceneLink>& c) {
        c.Field("sceneName", &SceneLink::sceneName).Method("Open", &SceneLink::Open);
    });
    return info;
}

void SceneLink::Open() { RelayTo(world(), sceneName); }

}  // namespace kerbside
