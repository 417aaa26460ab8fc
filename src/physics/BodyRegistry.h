// Keeps the Bullet world in step with the scene. Before each step it walks the scene graph, makes
// a body for every live physics object it has not seen (keyed by the owning object's id), rebuilds
// bodies whose components changed, drops those no longer live, and pushes the game's own moves;
// after the step it pulls the moving bodies back into the scene.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BodyPlan.h"
#include "PhysicsBody.h"
#include "PhysicsWorld.h"
#include "platform/DebugLog.h"

namespace kerbside {

class SceneGraph;

class BodyRegistry {
public:
    explicit BodyRegistry(PhysicsWorld& world) : world_(world) {}

    void SyncBeforeStep(const SceneGraph& graph, DebugLog& log, float seconds);
    void SyncAfterStep();
    void Clear() { bodies_.clear(); }

    // The live vehicle bodies with their controllers, in scene order, as of the last sync.
    struct DrivenVehicle {
        VehicleRig* rig;
        VehicleController* controller;
    };
    const std::vector<DrivenVehicle>& Vehicles() const { return vehicles_; }
    std::size_t BodyCount() const { return bodies_.size(); }
    bool Has(ObjectId owner) const { return bodies_.contains(Key(owner)); }

private:
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }
    void CollectPlans(GameObject& object, int ownerPlan);
    void Reconcile(const BodyPlan& plan, DebugLog& log, float seconds);

    struct Entry {
        std::unique_ptr<PhysicsBody> body;
        std::uint64_t lastSync = 0;
    };

    PhysicsWorld& world_;
    std::map<std::uint64_t, Entry> bodies_;
    std::vector<BodyPlan> plans_;
    std::vector<DrivenVehicle> vehicles_;
    std::uint64_t syncCount_ = 0;
};

}  // namespace kerbside
