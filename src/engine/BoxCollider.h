// A box-shaped collider (or trigger volume) in its object's local space.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace kerbside {

class BoxCollider : public Described<BoxCollider> {
  public:
    static const ClassInfo& StaticClass();
    Vector3 center;
    Vector3 size = Vector3::One();
    bool isTrigger = false;
};

}  // namespace kerbside
