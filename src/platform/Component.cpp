/*
 * Switches a component on or off, through the World when one exists, and derives liveness from
 * that flag and its owner.
 */
#include "Component.h"

#include "GameObject.h"
#include "World.h"

namespace kerbside {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (!World::HasCurrent()) {
        enabled_ = enabled;
        return;
    }
    World::Current().LiveStateMayChange(*this, [this, enabled] { enabled_ = enabled; });
}

bool Component::IsLive() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

}  // namespace kerbside
