// The Bullet world and the parts it is made of, stepped once per fixed step with exactly one
// substep of the step's length: no interpolation, no catch-up substeps, so a run depends on the
// sequence of steps alone.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace kerbside {

class PhysicsWorld {
  public:
    static constexpr float kGravity = 9.81f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float seconds) { world_->stepSimulation(seconds, 0, seconds); }
    btDiscreteDynamicsWorld& Dynamics() { return *world_; }
    btCollisionDispatcher& Dispatcher() { return *dispatcher_; }

  private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace kerbside
