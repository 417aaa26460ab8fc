// Moves a walking character's upright capsule for one physics step: the velocity handed to
// CharacterController.SimpleMove across the ground, plus gravity, sliding along whatever solid
// it meets (walls, kerbs, the bus) instead of passing through. Trigger volumes do not stop it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/Vector3.h"

namespace kerbside {

class CharacterMover {
  public:
    CharacterMover(btCollisionWorld& world, const btCollisionObject& self, const btConvexShape& capsule)
        : world_(world), self_(self), capsule_(capsule) {}

    // The capsule centre after one step from `centre`; `grounded` tells whether it stands on ground.
    Vector3 Step(Vector3 centre, Vector3 velocity, float seconds, bool& grounded);

  private:
    struct Hit {
        bool hit = false;
        float fraction = 1;
        btVector3 normal;
    };
    Hit Sweep(const btVector3& from, const btVector3& displacement) const;
    btVector3 Slide(btVector3 position, btVector3 displacement) const;

    btCollisionWorld& world_;
    const btCollisionObject& self_;
    const btConvexShape& capsule_;
    float verticalSpeed_ = 0;
    bool grounded_ = false;
};

}  // namespace kerbside
