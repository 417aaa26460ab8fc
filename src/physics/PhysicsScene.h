// The Bullet side of one scene: the world, its bodies and the contact bookkeeping, built fresh for
// every scene so nothing of the previous scene's objects survives into the next.
#pragma once

#include <cstdint>

#include "BodyRegistry.h"
#include "ContactTracker.h"
#include "DriveTape.h"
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

    // The player's bus when it was driven in this step, else null.
    const GameObject* Step(Runtime& runtime, float seconds, DriveTape* tape);
    // Every moving body's place, turn and motion, bit for bit: equal after two runs only when they
    // went alike.
    std::uint64_t StateHash();
    std::size_t BodyCount() const { return bodies_.BodyCount(); }
    float ClearShare(Vector3 from, Vector3 to, float radius, const GameObject& ignored);

  private:
    // The player's bus's controller, when the step drives one.
    const VehicleController* DriveVehicles(Runtime& runtime, float seconds, DriveTape* tape);

    PhysicsWorld world_;
    BodyRegistry bodies_;
    ContactTracker contacts_;
};

}  // namespace kerbside
