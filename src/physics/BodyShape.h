// The Bullet shape of one body: a compound of the body's collider components (on the body's own
// object and on its children), each placed relative to the body's frame and scaled by its
// object's scale. Owns every piece the compound points at; child i belongs to partObjects[i], so a
// contact on child i is told as a contact with that collider's object.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

struct ColliderPart {
    const Component* collider;
    const GameObject* object;
};

class BodyShape {
  public:
    // Parts that cannot be built (a malformed height field, a concave mesh on a moving body) are
    // left out, each with a line in `problems`.
    static std::unique_ptr<BodyShape> Build(const std::vector<ColliderPart>& parts, const btTransform& frame,
                                            bool movable, std::vector<std::string>& problems);

    btCompoundShape& Compound() { return *compound_; }
    bool Empty() const { return partObjects_.empty(); }
    // The collider object of child `index`; the first part for an index Bullet did not set.
    ObjectId PartObject(int index) const;

  private:
    std::unique_ptr<btCollisionShape> BuildPiece(const Component& collider, Vector3 scale, bool movable,
                                                 btTransform& offset, std::string& problem);
    std::unique_ptr<btCollisionShape> BuildMesh(const class MeshCollider& mesh, Vector3 scale, bool movable,
                                                std::string& problem);
    std::unique_ptr<btCollisionShape> BuildHeightField(const class HeightFieldCollider& field, Vector3 scale,
                                                       btTransform& offset, std::string& problem);

    std::unique_ptr<btCompoundShape> compound_ = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> pieces_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<std::vector<float>>> heights_;
    std::vector<ObjectId> partObjects_;
};

// The object's scale in the world: its own scale times its parents' (rotations ignored).
Vector3 LossyScale(const GameObject& object);
bool IsCollider(const Component& component);
bool IsTrigger(const Component& collider);

}  // namespace kerbside
