// A walking character's capsule. SimpleMove hands physics a velocity (units per second) that it
// applies, with gravity and collisions, at the next fixed steps.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Vector3.h"

namespace kerbside {

class CharacterController : public Described<CharacterController> {
  public:
    static const ClassInfo& StaticClass();
    void SimpleMove(Vector3 velocity) { desiredVelocity = velocity; }

    float height = 1.8f;
    float radius = 0.4f;
    Vector3 desiredVelocity;
    bool isGrounded = false;  // written by physics
};

}  // namespace kerbside
