#include "PhysicsWorld.h"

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

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(btVector3(0, -kGravity, 0));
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
