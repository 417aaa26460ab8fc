/*
 * Start reads Levelname once, so a caller must set it before the relay scene starts; scripts can
 * do so through the reflected static field.
 */
#include "Loading.h"

#include "platform/ClassBuilder.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& Loading::StaticClass() {
    static const ClassInfo info = DescribeClass<Loading>(
        "Loading", [](ClassBuilder<Loading>& c) { c.StaticField("Levelname", &Loading::Levelname); });
    return info;
}

void Loading::Start() { world().Scenes().Load(Levelname.empty() ? "Menu" : Levelname); }

}  // namespace kerbside
