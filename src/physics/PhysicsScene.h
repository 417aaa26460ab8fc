// The Bullet side of one scene: the world, its bodies and the contact bookkeeping, built fresh for
// every scene so nothing of the previous scene's objects survives into the next.
#pragma once

#include "BodyRegistry.h"
#include "ContactTracker.h"
#include "PhysicsWorld.h"

namespace kerbside {

class GameObject;
class Runtime;

class PhysicsScene {
  public:
    PhysicsScene() : bodies_(world_) {}
    ~PhysicsScene() {
        bodies_.Clear();  // bodies leave the world before it goes
    }

    void Step(Runtime& runtime, float seconds);
    std::size_t BodyCount() const { return bodies_.BodyCount(); }
    float ClearShare(Vector3 from, Vector3 to, float radius, const GameObject& ignored);

  private:
    void DriveVehicles(Runtime& runtime, float seconds);

    PhysicsWorld world_;
    BodyRegistry bodies_;
    ContactTracker contacts_;
};

}  // namespace kerbside
