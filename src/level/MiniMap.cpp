#include "MiniMap.h"

#include <cmath>
#include <numbers>

#include "LevelManager.h"
#include "LevelRoute.h"
#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& MiniMap::StaticClass() {
    static const ClassInfo info = DescribeClass<MiniMap>("MiniMap", [](ClassBuilder<MiniMap>& c) {
        c.Field("viewRadius", &MiniMap::viewRadius).Field("Routes", &MiniMap::Routes);
    });
    return info;
}

void MiniMap::Update() {
    shown_.following = FollowBus();
    if (!shown_.following) return;
    TrackStops();
    TrackRoute();
}

MiniMapReadout MiniMap::ReadOut() const {
    MiniMapReadout readout = shown_;
    readout.viewRadius = viewRadius;
    return readout;
}

// Before the level manager has made the bus (or in a scene without one) there is nothing to draw.
bool MiniMap::FollowBus() {
    LevelManager* manager = LevelManager::Instance.Get();
    GameObject* bus = manager ? manager->PlayerBus().Get() : nullptr;
    if (!bus || !bus->ActiveInHierarchy()) return false;
    shown_.busPosition = bus->Position();
    const Vector3 forward = bus->Forward();
    shown_.busHeadingDegrees = std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
    return true;
}

// The pick-up stop is looked up until found and then followed by handle: the park action destroys
// it, and from then on the drop-off stop is the next one.
void MiniMap::TrackStops() {
    if (!pickUpFound_) {
        pickUpStop_ = world().Find("PickUpStop");
        pickUpFound_ = static_cast<bool>(pickUpStop_);
    }
    MiniMapReadout& s = shown_;
    s.hasPickUp = static_cast<bool>(pickUpStop_);
    if (s.hasPickUp) s.pickUpPosition = pickUpStop_->Position();
    GameObject& dropOff = LevelManager::Instance->DropOffStop();
    s.hasDropOff = dropOff.ActiveInHierarchy();
    s.dropOffPosition = dropOff.Position();
    s.hasNextStop = s.hasPickUp || s.hasDropOff;
    if (s.hasNextStop) s.nextStopPosition = s.hasPickUp ? s.pickUpPosition : s.dropOffPosition;
}

void MiniMap::TrackRoute() {
    shown_.routeAhead.clear();
    const LevelRoute route = LevelRoute::Current(world(), Routes);
    if (!shown_.hasNextStop || !route.Usable()) return;
    // Past the stop the way to it runs back along the route.
    shown_.routeAhead = route.Way(route.Project(shown_.busPosition), route.Project(shown_.nextStopPosition));
}

}  // namespace kerbside
