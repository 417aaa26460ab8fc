// Keeps the Bullet world in step with the scene. Before a step that follows a change of the scene's
// structure it walks the scene graph, makes a body for every live physics object it has not seen
// (keyed by the owning object's id), rebuilds bodies whose components changed and drops those no
// longer live. Before every step it pushes the game's own moves; after the step it pulls the moving
// bodies back into the scene. The plans of the last walk hold raw pointers into the scene: they are
// used only while the runtime's structure version says nothing was added, removed or (de)activated.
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

    void SyncBeforeStep(const SceneGraph& graph, std::uint64_t structureVersion, DebugLog& log,
                        float seconds);
    void SyncAfterStep();
    void Clear() {
        planned_.clear();
        withRigidbody_.clear();
        plansValid_ = false;
        bodies_.clear();
    }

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
    void Replan(const SceneGraph& graph, DebugLog& log, float seconds);
    void CollectPlans(GameObject& object, int ownerPlan);
    PhysicsBody& Reconcile(const BodyPlan& plan, DebugLog& log, float seconds);
    static void Advance(const BodyPlan& plan, PhysicsBody& body, float seconds);

    struct Entry {
        std::unique_ptr<PhysicsBody> body;
        std::uint64_t lastSync = 0;
    };

    PhysicsWorld& world_;
    std::map<std::uint64_t, Entry> bodies_;
    std::vector<BodyPlan> plans_;
    // The body of each plan, in plan order, and the bodies with a Rigidbody (the only ones that
    // write back to the scene), in key order; both valid with the plans.
    std::vector<PhysicsBody*> planned_;
    std::vector<PhysicsBody*> withRigidbody_;
    std::vector<DrivenVehicle> vehicles_;
    std::uint64_t syncCount_ = 0;
    std::uint64_t plansVersion_ = 0;
    bool plansValid_ = false;
};

}  // namespace kerbside
