// An upright capsule collider (or trigger volume) in its object's local space.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace kerbside {

class CapsuleCollider : public Described<CapsuleCollider> {
  public:
    static const ClassInfo& StaticClass();
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    bool isTrigger = false;
};

}  // namespace kerbside
