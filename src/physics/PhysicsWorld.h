// The Bullet world and the parts it is made of, stepped once per fixed step in exactly kSubsteps
// equal substeps: no interpolation, no catch-up substeps, so a run depends on the sequence of
// steps alone. At 60 km/h a 0.02 s step moves a bus a third of a metre, half that per substep,
// and Bullet only sees boxes touch once they overlap: so before each substep a moving body's
// shapes are swept along its velocity, and a body that would pass into a fixed solid within the
// substep has its speed toward it cut so that it arrives at the solid's face instead.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace kerbside {

class PhysicsWorld {
  public:
    static constexpr float kGravity = 9.81f;
    static constexpr int kSubsteps = 2;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float seconds) { world_->stepSimulation(seconds, kSubsteps, seconds / kSubsteps); }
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
