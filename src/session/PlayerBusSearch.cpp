#include "PlayerBusSearch.h"

#include "engine/Runtime.h"
#include "platform/GameObject.h"

namespace kerbside {

namespace {

// A walk of the whole city per frame would cost more than drawing it; the bus is looked for again
// only this often while there is none.
constexpr int kFramesBetweenSearches = 15;

VehicleController* FindPlayerBus(const SceneGraph& graph) {
    VehicleController* found = nullptr;
    graph.ForEach([&](GameObject& object) {
        if (found) return;
        auto* vehicle = object.GetComponent<VehicleController>();
        if (vehicle && vehicle->playerControlled && vehicle->IsLive()) found = vehicle;
    });
    return found;
}

}  // namespace

GameObject* PlayerBusSearch::PlayerBus(Runtime& runtime) {
    VehicleController* vehicle = bus_.Get();
    if (vehicle && vehicle->IsLive()) return &vehicle->Owner();
    if (--searchCooldown_ > 0) return nullptr;
    searchCooldown_ = kFramesBetweenSearches;
    vehicle = FindPlayerBus(runtime.Graph());
    bus_ = vehicle;
    return vehicle ? &vehicle->Owner() : nullptr;
}

}  // namespace kerbside
