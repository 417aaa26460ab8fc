#include "MiniMap.h"

#include <cmath>
#include <numbers>

#include "LevelManager.h"
#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& MiniMap::StaticClass() {
    static const ClassInfo info = DescribeClass<MiniMap>("MiniMap", [](ClassBuilder<MiniMap>& c) {
        c.Field("viewRadius", &MiniMap::viewRadius)
            .Field("following", &MiniMap::following)
            .Field("busPosition", &MiniMap::busPosition)
            .Field("busHeadingDegrees", &MiniMap::busHeadingDegrees)
            .Field("hasPickUp", &MiniMap::hasPickUp)
            .Field("pickUpPosition", &MiniMap::pickUpPosition)
            .Field("hasDropOff", &MiniMap::hasDropOff)
            .Field("dropOffPosition", &MiniMap::dropOffPosition)
            .Field("hasNextStop", &MiniMap::hasNextStop)
            .Field("nextStopPosition", &MiniMap::nextStopPosition);
    });
    return info;
}

void MiniMap::Update() {
    following = FollowBus();
    if (following) TrackStops();
}

// Before the level manager has made the bus (or in a scene without one) there is nothing to draw.
bool MiniMap::FollowBus() {
    LevelManager* manager = LevelManager::Instance.Get();
    GameObject* bus = manager ? manager->PlayerBus().Get() : nullptr;
    if (!bus || !bus->ActiveInHierarchy()) return false;
    busPosition = bus->Position();
    const Vector3 forward = bus->Forward();
    busHeadingDegrees = std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
    return true;
}

// The pick-up stop is looked up until found and then followed by handle: the park action destroys
// it, and from then on the drop-off stop is the next one.
void MiniMap::TrackStops() {
    if (!pickUpFound_) {
        pickUpStop_ = world().Find("PickUpStop");
        pickUpFound_ = static_cast<bool>(pickUpStop_);
    }
    hasPickUp = static_cast<bool>(pickUpStop_);
    if (hasPickUp) pickUpPosition = pickUpStop_->Position();
    GameObject& dropOff = LevelManager::Instance->DropOffStop();
    hasDropOff = dropOff.ActiveInHierarchy();
    dropOffPosition = dropOff.Position();
    hasNextStop = hasPickUp || hasDropOff;
    if (hasNextStop) nextStopPosition = hasPickUp ? pickUpPosition : dropOffPosition;
}

}  // namespace kerbside
