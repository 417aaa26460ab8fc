// A physics body. Kinematic bodies are not moved by physics (nor by a vehicle controller).
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Vector3.h"

namespace kerbside {

class Rigidbody : public Described<Rigidbody> {
  public:
    static const ClassInfo& StaticClass();
    bool isKinematic = false;
    float mass = 1;
    bool useGravity = true;
    Vector3 velocity;  // written by physics after each step
};

}  // namespace kerbside
