/*
 * Asks the world to keep the owning object as soon as the component wakes; it exposes no fields.
 */
#include "KeepAcrossScenes.h"

#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& KeepAcrossScenes::StaticClass() {
    static const ClassInfo info = DescribeClass<KeepAcrossScenes>("KeepAcrossScenes", [](auto&) {});
    return info;
}

void KeepAcrossScenes::Awake() { world().KeepAcrossScenes(Owner()); }

}  // namespace kerbside
