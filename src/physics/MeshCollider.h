// A static collider made of triangles in its object's local space, for ground pieces and
// ramps that boxes do not fit. With `mesh` naming a built-in mesh instead ("cone", "cylinder",
// "sphere"), the collider is that mesh's convex hull, scaled by the object's transform.
#pragma once

#include <string>
#include <vector>

#include "platform/ClassInfo.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace kerbside {

class MeshCollider : public Described<MeshCollider> {
  public:
    static const ClassInfo& StaticClass();

    std::string mesh;                // a built-in mesh name, or empty to use `triangles`
    std::vector<Vector3> triangles;  // three corners per triangle
    bool isTrigger = false;
};

}  // namespace kerbside
