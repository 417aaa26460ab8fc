#include "PhysicsWorld.h"

#include "CollisionGroups.h"

namespace kerbside {

namespace {

// Bullet's pools hold 4,096 contact manifolds and as many collision algorithms by default, about
// 4 MB written through at creation; a level has a few dozen touching pairs at a time (the
// vehicles, the walker, what they hit; static colliders never pair with each other). Past the
// pool Bullet allocates from the heap, so a busier scene stays correct.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

// Below this much travel in a substep a body cannot sink into anything by more than Bullet's own
// contact distance.
constexpr btScalar kSweptTravel = 0.02f;
// A stopped body arrives this far into the face, so that the contact begins in the same substep,
// while the body still has the speed it hit with.
constexpr btScalar kArrivalDepth = 0.01f;

// The first fixed solid (static or kinematic, not a trigger volume) a body's shape meets.
class FixedSolidAhead final : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    FixedSolidAhead(const btCollisionObject& mover, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), mover_(mover) {
        m_collisionFilterGroup = collision::kDynamic;
        m_collisionFilterMask = collision::kStatic | collision::kKinematic;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != &mover_ && other->hasContactResponse() &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }

  private:
    const btCollisionObject& mover_;
};

// Cuts the body's speed into the first fixed solid its convex piece would enter in `seconds` to what
// takes it just into the solid's face.
void ArriveAtFace(btDynamicsWorld& world, btRigidBody& body, const btConvexShape& piece,
                  const btTransform& pose, btScalar seconds) {
    btTransform to = pose;
    to.setOrigin(pose.getOrigin() + body.getLinearVelocity() * seconds);
    FixedSolidAhead ahead(body, pose.getOrigin(), to.getOrigin());
    world.convexSweepTest(&piece, pose, to, ahead);
    if (!ahead.hasHit()) return;
    const btVector3 normal = ahead.m_hitNormalWorld;  // out of the solid, toward the body
    const btScalar closing = -body.getLinearVelocity().dot(normal);
    const btScalar allowed = closing * ahead.m_closestHitFraction + kArrivalDepth / seconds;
    if (closing <= allowed) return;
    body.setLinearVelocity(body.getLinearVelocity() + normal * (closing - allowed));
}

void StopShortOfFixedSolids(btDynamicsWorld* world, btScalar seconds) {
    const btCollisionObjectArray& objects = world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(objects[i]);
        if (!body || body->isStaticOrKinematicObject() || !body->hasContactResponse()) continue;
        if (body->getLinearVelocity().length() * seconds < kSweptTravel) continue;
        const auto* compound = dynamic_cast<const btCompoundShape*>(body->getCollisionShape());
        if (!compound) continue;
        for (int c = 0; c < compound->getNumChildShapes(); ++c)
            if (const auto* piece = dynamic_cast<const btConvexShape*>(compound->getChildShape(c)))
                ArriveAtFace(*world, *body, *piece,
                             body->getWorldTransform() * compound->getChildTransform(c), seconds);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(btVector3(0, -kGravity, 0));
    world_->setInternalTickCallback(
        [](btDynamicsWorld* world, btScalar seconds) { StopShortOfFixedSolids(world, seconds); }, nullptr,
        true);
    // The same order of constraint rows in every run: repeatable drives and tests.
    world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    // Only awake objects move, so only theirs need new bounds each step; a city has thousands of
    // static colliders that never do (a static collider that the game moves turns kinematic, and
    // kinematic and moving bodies never sleep).
    world_->setForceUpdateAllAabbs(false);
}

// Bodies are removed by their owners before the world goes.
PhysicsWorld::~PhysicsWorld() = default;

}  // namespace kerbside
