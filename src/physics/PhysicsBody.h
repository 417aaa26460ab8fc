// One scene object's presence in the Bullet world: a moving body (a Rigidbody with the colliders
// on its object and children), a static collider object, or a walking character's capsule.
// It keeps the pose it last wrote to or read from the scene, so a move made by game code (a tween,
// a scene mover, a placement) is noticed and handed to Bullet: statics that move become kinematic,
// and a moved dynamic body is placed anew, at rest.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BodyPlan.h"
#include "BodyShape.h"
#include "BulletMath.h"
#include "CharacterMover.h"
#include "PhysicsWorld.h"
#include "VehicleRig.h"

namespace kerbside {

class PhysicsBody;

// What a Bullet object's user pointer names: its body, and whether it is the body's trigger part.
struct BodyLink {
    PhysicsBody* body = nullptr;
    bool trigger = false;
};

class PhysicsBody {
  public:
    enum class Motion { Dynamic, Kinematic, Static };

    PhysicsBody(PhysicsWorld& world, const BodyPlan& plan, std::vector<std::string>& problems);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    const std::vector<ObjectId>& Signature() const { return signature_; }
    ObjectId Owner() const { return owner_.Id(); }
    // The collider object that a contact on child `index` of the solid or trigger shape touched.
    ObjectId PartObject(bool trigger, int index) const;

    // Before the step: the Rigidbody's flags and any pose the game gave the object.
    void PushFromScene(const BodyPlan& plan);
    // After the step: a dynamic body's pose and velocity back to the scene.
    void PullToScene();
    // Only a body made for a Rigidbody has anything to pull.
    bool HasRigidbody() const { return !rigidbody_.Id().IsNull(); }
    // Before the step: a character walks by its controller's velocity and falls by gravity.
    void StepCharacter(CharacterController& controller, float seconds);

    VehicleRig* Vehicle() { return vehicle_.get(); }

  private:
    void CreateSolid(const BodyPlan& plan, std::vector<std::string>& problems);
    void CreateTrigger(const BodyPlan& plan, std::vector<std::string>& problems);
    void AddSolidToWorld();
    void SetMotion(Motion motion);
    btTransform FrameOf(const Pose& ownerPose) const;
    void RememberPose(const GameObject& owner);
    void MoveTo(const Pose& ownerPose);
    void FollowWithTrigger();

    PhysicsWorld& world_;
    Ref<GameObject> owner_;
    Ref<Rigidbody> rigidbody_;
    std::vector<ObjectId> signature_;
    Vector3 centerOfMass_;
    float mass_ = 0;
    Motion motion_ = Motion::Static;
    bool useGravity_ = true;
    Pose lastPose_;
    // The owner's world pose stamp when lastPose_ was taken: while it holds, the pose is unchanged.
    std::uint64_t lastPoseStamp_ = 0;

    std::unique_ptr<BodyShape> solidShape_;
    std::unique_ptr<btCapsuleShape> capsule_;
    std::unique_ptr<btDefaultMotionState> motionState_;
    std::unique_ptr<btRigidBody> solid_;
    BodyLink solidLink_{this, false};

    std::unique_ptr<BodyShape> triggerShape_;
    std::unique_ptr<btCollisionObject> trigger_;
    BodyLink triggerLink_{this, true};

    std::unique_ptr<VehicleRig> vehicle_;
    std::unique_ptr<CharacterMover> character_;
};

}  // namespace kerbside
