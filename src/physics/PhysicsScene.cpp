#include "PhysicsScene.h"

#include <cstring>

#include "BulletMath.h"
#include "CollisionGroups.h"
#include "DrivingControls.h"
#include "VehicleSounds.h"
#include "engine/Runtime.h"
#include "platform/GameObject.h"
#include "platform/VehicleGauge.h"

namespace kerbside {

namespace {

// FNV-1a over the bits, so that any difference at all in any body shows.
void Mix(std::uint64_t& hash, const btVector3& vector) {
    for (int axis = 0; axis < 3; ++axis) {
        const float value = vector[axis];
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
}

}  // namespace

const GameObject* PhysicsScene::Step(Runtime& runtime, float seconds, DriveTape* tape) {
    bodies_.SyncBeforeStep(runtime.Graph(), runtime.StructureVersion(), runtime.Log(), seconds);
    const VehicleController* player = DriveVehicles(runtime, seconds, tape);
    contacts_.NoteMotion(world_);
    world_.Step(seconds);
    bodies_.SyncAfterStep();
    if (tape && player) tape->NoteState(StateHash());
    for (const BodyRegistry::DrivenVehicle& vehicle : bodies_.Vehicles()) {
        vehicle.controller->speedKmh = vehicle.rig->SpeedKmh();
        vehicle.controller->gear = vehicle.rig->Gear();
        if (VehicleGauge* gauge = vehicle.controller->Owner().GetComponent<VehicleGauge>()) {
            gauge->speedKmh = vehicle.controller->speedKmh;
            gauge->gear = vehicle.controller->gear;
            gauge->steer = vehicle.rig->SteerShare(*vehicle.controller);
        }
        vehicle.controller->tyreSlip = vehicle.rig->Slip();
        VehicleSounds::Step(runtime.Sound(), *vehicle.controller);
    }
    contacts_.Collect(world_, bodies_);
    contacts_.Deliver(runtime);
    return player ? &player->Owner() : nullptr;
}

namespace {

// The nearest fixed solid a swept ball meets, passing over the bodies of one object (the bus the
// camera follows, which the ball starts inside).
class FixedSolidHit final : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    FixedSolidHit(const btVector3& from, const btVector3& to, ObjectId ignored)
        : ClosestConvexResultCallback(from, to), ignored_(ignored) {
        m_collisionFilterGroup = collision::kCharacter;  // what statics and kinematics meet
        m_collisionFilterMask = collision::kStatic | collision::kKinematic;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object->hasContactResponse()) return false;
        const auto* link = static_cast<const BodyLink*>(object->getUserPointer());
        return !link || link->body->Owner() != ignored_;
    }

  private:
    ObjectId ignored_;
};

}  // namespace

float PhysicsScene::ClearShare(Vector3 from, Vector3 to, float radius, const GameObject& ignored) {
    if (Vector3::Distance(from, to) <= 0) return 1;
    const btSphereShape ball(radius);
    btTransform start = btTransform::getIdentity(), end = btTransform::getIdentity();
    start.setOrigin(ToBullet(from));
    end.setOrigin(ToBullet(to));
    FixedSolidHit hit(start.getOrigin(), end.getOrigin(), ignored.Id());
    world_.Dynamics().convexSweepTest(&ball, start, end, hit);
    return hit.hasHit() ? static_cast<float>(hit.m_closestHitFraction) : 1;
}

// The autopilot's input, when it drives, replaces the devices' of the frame; traffic without a
// driver idles. A tape sees the player's bus's input last, so it records or replays whoever drove.
const VehicleController* PhysicsScene::DriveVehicles(Runtime& runtime, float seconds, DriveTape* tape) {
    const VehicleController* player = nullptr;
    for (const BodyRegistry::DrivenVehicle& vehicle : bodies_.Vehicles()) {
        VehicleController& controller = *vehicle.controller;
        VehicleInput input;
        if (controller.overrideInput)
            input = *controller.overrideInput;
        else if (controller.playerControlled) {
            input = DrivingControls::Read(runtime.Input(), runtime.Vehicles().MobileControllerMode());
            input.steeringAssist = runtime.Vehicles().SteeringAssist();
        }
        if (controller.playerControlled) {
            if (tape) input = tape->Pass(input);
            player = &controller;
        }
        vehicle.rig->Apply(controller, input, seconds);
        controller.appliedInput = input;
    }
    return player;
}

// The world keeps its objects in the order they were added, which the scene's order decides. What
// never moves is left out: it is the same in every run of a scene.
std::uint64_t PhysicsScene::StateHash() {
    std::uint64_t hash = 14695981039346656037ull;
    btCollisionObjectArray& objects = world_.Dynamics().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (objects[i]->isStaticObject()) continue;
        const btTransform& transform = objects[i]->getWorldTransform();
        Mix(hash, transform.getOrigin());
        for (int row = 0; row < 3; ++row) Mix(hash, transform.getBasis()[row]);
        if (const btRigidBody* body = btRigidBody::upcast(objects[i])) {
            Mix(hash, body->getLinearVelocity());
            Mix(hash, body->getAngularVelocity());
        }
    }
    return hash;
}

}  // namespace kerbside
