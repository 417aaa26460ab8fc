/*
 * Builds the Bullet objects of one BodyPlan and keeps their poses in step with the scene object.
 * The constructor settles the centre of mass, the motion and the pose first, then creates the
 * solid, the trigger, and the vehicle rig or character mover that works on the solid.
 * PushFromScene carries the game's changes into Bullet before a step, and PullToScene writes a
 * dynamic body back after it. Both share lastPose_ and lastPoseStamp_, which keep the body's own
 * writes from being taken for moves by the game.
 */
#include "PhysicsBody.h"

#include "CollisionGroups.h"

namespace kerbside {

namespace {

// Bullet by default multiplies the frictions of the two touching bodies, so a Rigidbody on static
// ground slides with 0.6 * 0.8 = 0.48.
constexpr float kStaticFriction = 0.8f;
constexpr float kDynamicFriction = 0.6f;

Pose PoseOf(const GameObject& object) { return {object.Position(), object.Rotation()}; }

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, const BodyPlan& plan, std::vector<std::string>& problems)
    : world_(world), owner_(plan.owner), rigidbody_(plan.rigidbody), signature_(plan.Signature()) {
    // Must be set before CreateSolid and CreateTrigger, whose frames are shifted by it in FrameOf.
    if (plan.vehicle) centerOfMass_ = plan.vehicle->centerOfMass;
    if (plan.character)
        motion_ = Motion::Kinematic;
    else if (plan.rigidbody)
        motion_ = plan.rigidbody->isKinematic ? Motion::Kinematic : Motion::Dynamic;
    RememberPose(*plan.owner);
    CreateSolid(plan, problems);
    CreateTrigger(plan, problems);
    // Without a Rigidbody, CreateSolid may leave solid_ null, so the rig is made only when the
    // plan has one.
    if (plan.vehicle && plan.rigidbody) {
        vehicle_ = std::make_unique<VehicleRig>(world_.Dynamics(), *solid_, *plan.vehicle, centerOfMass_);
        vehicle_->SetDriving(motion_ == Motion::Dynamic);
    }
    if (plan.character) character_ = std::make_unique<CharacterMover>(world_.Dynamics(), *solid_, *capsule_);
}

PhysicsBody::~PhysicsBody() {
    // The rig was built on the solid body, so it goes while that body still exists and is in the
    // world.
    vehicle_.reset();
    if (solid_) world_.Dynamics().removeRigidBody(solid_.get());
    if (trigger_) world_.Dynamics().removeCollisionObject(trigger_.get());
}

void PhysicsBody::CreateSolid(const BodyPlan& plan, std::vector<std::string>& problems) {
    const btTransform frame = FrameOf(lastPose_);
    btCollisionShape* shape = nullptr;
    if (plan.character) {
        const float radius = plan.character->radius;
        // Bullet's capsule height leaves out the two round caps: height 1.8 with radius 0.3 gives
        // a middle part of 1.2. A height below two radii gives 0, which is a sphere.
        capsule_ =
            std::make_unique<btCapsuleShape>(radius, std::max(0.0f, plan.character->height - 2 * radius));
        shape = capsule_.get();
    } else {
        // A plan with triggers alone gets no solid, which is why the other methods test solid_
        // first.
        if (plan.solids.empty() && !plan.rigidbody) return;
        solidShape_ = BodyShape::Build(plan.solids, frame, plan.rigidbody != nullptr, problems);
        shape = &solidShape_->Compound();
    }
    // Bullet takes mass 0 as immovable, so a Rigidbody keeps at least 0.001.
    mass_ = plan.rigidbody ? std::max(plan.rigidbody->mass, 0.001f) : 0;
    useGravity_ = !plan.rigidbody || plan.rigidbody->useGravity;
    motionState_ = std::make_unique<btDefaultMotionState>(frame);
    solid_ =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, motionState_.get(), shape));
    solid_->setUserPointer(&solidLink_);
    solid_->setFriction(plan.rigidbody ? kDynamicFriction : kStaticFriction);
    solid_->setRestitution(0);
    AddSolidToWorld();
}

void PhysicsBody::CreateTrigger(const BodyPlan& plan, std::vector<std::string>& problems) {
    if (plan.triggers.empty()) return;
    const btTransform frame = FrameOf(lastPose_);
    triggerShape_ = BodyShape::Build(plan.triggers, frame, true, problems);
    trigger_ = std::make_unique<btCollisionObject>();
    trigger_->setCollisionShape(&triggerShape_->Compound());
    trigger_->setWorldTransform(frame);
    // Overlaps are still found, but the volume pushes nothing.
    trigger_->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                btCollisionObject::CF_STATIC_OBJECT);
    // Always awake, so a volume keeps reporting a bus that stands still inside it.
    trigger_->setActivationState(DISABLE_DEACTIVATION);
    trigger_->setUserPointer(&triggerLink_);
    world_.Dynamics().addCollisionObject(trigger_.get(), collision::kTrigger, collision::kTriggerMask);
}

// The body's flags, mass and filter follow its motion; Bullet wants a body out of the world while
// they change.
void PhysicsBody::AddSolidToWorld() {
    // Both motion flags are cleared first, so a body changing its motion keeps nothing of the old
    // one.
    int flags = solid_->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    int group = collision::kStatic;
    int mask = collision::kStaticMask;
    switch (motion_) {
        case Motion::Dynamic:
            // A Rigidbody without solid colliders has no shape to take inertia from, so its mass
            // stands in on each axis; its mask of 0 below makes it collide with nothing.
            if (solidShape_ && !solidShape_->Empty())
                solidShape_->Compound().calculateLocalInertia(mass_, inertia);
            else
                inertia = btVector3(mass_, mass_, mass_);
            solid_->setMassProps(mass_, inertia);
            group = collision::kDynamic;
            mask = solidShape_ && solidShape_->Empty() ? 0 : collision::kDynamicMask;
            break;
        case Motion::Kinematic:
            solid_->setMassProps(0, inertia);
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            group = capsule_ ? collision::kCharacter : collision::kKinematic;
            mask = capsule_ ? collision::kCharacterMask : collision::kKinematicMask;
            break;
        case Motion::Static:
            solid_->setMassProps(0, inertia);
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            break;
    }
    // Written after setMassProps, which marks a body of mass 0 as static by itself; a kinematic
    // body must end with the kinematic flag alone.
    solid_->setCollisionFlags(flags);
    solid_->updateInertiaTensor();
    solid_->setLinearVelocity(btVector3(0, 0, 0));
    solid_->setAngularVelocity(btVector3(0, 0, 0));
    world_.Dynamics().addRigidBody(solid_.get(), group, mask);
    // Added after the world set its own gravity, so a body that ignores gravity keeps none.
    if (!useGravity_) {
        solid_->setFlags(solid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        solid_->setGravity(btVector3(0, 0, 0));
    }
    // Moving bodies never sleep: a sleeping bus would stop being reported inside a stop.
    if (motion_ != Motion::Static) solid_->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsBody::SetMotion(Motion motion) {
    // Leaving the world and entering it again drops the body's contacts, so an unchanged motion
    // must not get that far.
    if (motion == motion_) return;
    motion_ = motion;
    if (solid_) {
        world_.Dynamics().removeRigidBody(solid_.get());
        AddSolidToWorld();
    }
    if (vehicle_) vehicle_->SetDriving(motion_ == Motion::Dynamic);
}

void PhysicsBody::PushFromScene(const BodyPlan& plan) {
    // A character stays kinematic whatever its Rigidbody says.
    if (plan.rigidbody && !plan.character)
        SetMotion(plan.rigidbody->isKinematic ? Motion::Kinematic : Motion::Dynamic);
    const std::uint64_t stamp = plan.owner->WorldPoseStamp();
    // The stamp is the cheap test. A new stamp with an equal pose, as when an object is set to
    // where it already is, also moves nothing.
    if (stamp == lastPoseStamp_) return;
    lastPoseStamp_ = stamp;
    const Pose pose = PoseOf(*plan.owner);
    if (pose == lastPose_) return;
    // Game code moved it: a static collider moved this way is kinematic from now on.
    if (motion_ == Motion::Static) SetMotion(Motion::Kinematic);
    MoveTo(pose);
}

// Records the pose but not its stamp, which the callers store themselves.
void PhysicsBody::MoveTo(const Pose& ownerPose) {
    lastPose_ = ownerPose;
    const btTransform frame = FrameOf(ownerPose);
    if (solid_) {
        // Kinematic bodies take their pose from the motion state, and Bullet derives their velocity
        // from the change; a dynamic body is placed anew and at rest.
        motionState_->setWorldTransform(frame);
        if (motion_ == Motion::Dynamic) {
            solid_->setWorldTransform(frame);
            solid_->setLinearVelocity(btVector3(0, 0, 0));
            solid_->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    if (trigger_) trigger_->setWorldTransform(frame);
}

void PhysicsBody::PullToScene() {
    GameObject* owner = owner_.Get();
    if (!owner || !solid_) return;
    // A kinematic body reports zero velocity here, even while the game moves it.
    if (Rigidbody* rigidbody = rigidbody_.Get())
        rigidbody->velocity =
            motion_ == Motion::Dynamic ? FromBullet(solid_->getLinearVelocity()) : Vector3{};
    if (motion_ != Motion::Dynamic) return;
    const btTransform& frame = solid_->getWorldTransform();
    // Undoes the shift of FrameOf: the body's origin is its centre of mass, the owner's is not.
    owner->SetPosition(FromBullet(frame.getOrigin() - frame.getBasis() * ToBullet(centerOfMass_)));
    owner->SetRotation(FromBullet(frame.getRotation()));
    // Taken after both writes, so the next PushFromScene sees no move and does not put the body to
    // rest.
    RememberPose(*owner);
    FollowWithTrigger();
}

void PhysicsBody::StepCharacter(CharacterController& controller, float seconds) {
    GameObject* owner = owner_.Get();
    if (!owner || !character_) return;
    bool grounded = false;
    owner->SetPosition(character_->Step(owner->Position(), controller.desiredVelocity, seconds, grounded));
    controller.isGrounded = grounded;
    MoveTo(PoseOf(*owner));
    // Read after SetPosition, so the walk is not pushed a second time as a move by the game.
    lastPoseStamp_ = owner->WorldPoseStamp();
}

void PhysicsBody::RememberPose(const GameObject& owner) {
    lastPose_ = PoseOf(owner);
    lastPoseStamp_ = owner.WorldPoseStamp();
}

void PhysicsBody::FollowWithTrigger() {
    if (trigger_ && solid_) trigger_->setWorldTransform(solid_->getWorldTransform());
}

// Bullet puts a body's origin at its centre of mass, so the frame is the owner's pose shifted by
// the rotated offset. An unrotated owner at height 2 with an offset of 0.5 upwards gets a frame at
// 2.5, and PullToScene takes the 0.5 off again.
btTransform PhysicsBody::FrameOf(const Pose& ownerPose) const {
    btTransform frame = ownerPose.ToBullet();
    frame.setOrigin(frame.getOrigin() + frame.getBasis() * ToBullet(centerOfMass_));
    return frame;
}

// A character has a capsule and no solidShape_, so its contacts name the owner, as do those of an
// empty shape.
ObjectId PhysicsBody::PartObject(bool trigger, int index) const {
    const BodyShape* shape = trigger ? triggerShape_.get() : solidShape_.get();
    if (!shape || shape->Empty()) return owner_.Id();
    return shape->PartObject(index);
}

}  // namespace kerbside
