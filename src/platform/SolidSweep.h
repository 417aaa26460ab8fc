// Asks the physics world how far a ball can travel before it meets the city's fixed solids, for
// whatever must stay out of them without being a body itself (the chase camera).
#pragma once

#include "Vector3.h"

namespace kerbside {

class GameObject;

class SolidSweep {
  public:
    virtual ~SolidSweep() = default;
    // The share of the way from `from` to `to`, 0 to 1, that a ball of `radius` travels before it
    // touches a static or kinematic solid other than those of `ignored`'s own body; 1 when the way is
    // clear. Moving bodies and trigger volumes never stop it.
    virtual float ClearShare(Vector3 from, Vector3 to, float radius, const GameObject& ignored) = 0;
};

}  // namespace kerbside
