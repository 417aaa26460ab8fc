// What the scene asks of physics for one object in this step: the object that owns a body (one
// with a Rigidbody, a CharacterController, or colliders and no moving body above them), its
// physics components, and the live colliders that make up its solid and trigger shapes.
#pragma once

#include <vector>

#include "BodyShape.h"
#include "VehicleController.h"
#include "platform/CharacterController.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

namespace kerbside {

struct BodyPlan {
    GameObject* owner = nullptr;
    Rigidbody* rigidbody = nullptr;
    CharacterController* character = nullptr;
    VehicleController* vehicle = nullptr;
    std::vector<ColliderPart> solids;
    std::vector<ColliderPart> triggers;

    // Which components the body was built from; a different list means the body is rebuilt.
    std::vector<ObjectId> Signature() const {
        std::vector<ObjectId> ids;
        ids.reserve(4 + solids.size() + triggers.size());
        for (const Component* c :
             {static_cast<const Component*>(rigidbody), static_cast<const Component*>(character),
              static_cast<const Component*>(vehicle)})
            ids.push_back(c ? c->Id() : ObjectId{});
        for (const ColliderPart& part : solids) ids.push_back(part.collider->Id());
        ids.push_back({});
        for (const ColliderPart& part : triggers) ids.push_back(part.collider->Id());
        return ids;
    }
};

}  // namespace kerbside
