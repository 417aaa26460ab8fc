// A scene as its file describes it, checked and ready to build: object nodes with their
// components and field values (still as JSON, with references as paths).
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ClassInfo.h"
#include "platform/Vector3.h"

namespace kerbside {

struct NodeData;

struct FieldAssignment {
    const FieldInfo* field = nullptr;
    nlohmann::json value;
    // Paths in `value` start at this node's children (inside a prefab), or at the scene's roots when null.
    const NodeData* pathBase = nullptr;
    std::string place;  // where in the file it was written, for error messages
};

struct ComponentData {
    const ClassInfo* cls = nullptr;
    std::vector<FieldAssignment> fields;
    std::string place;
};

struct NodeData {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    Vector3 position;
    Vector3 euler;
    Vector3 scale = Vector3::One();
    std::vector<ComponentData> components;
    std::vector<std::unique_ptr<NodeData>> children;
    NodeData* parent = nullptr;
};

struct SceneData {
    std::string name;
    std::string file;
    std::vector<std::unique_ptr<NodeData>> roots;
};

}  // namespace kerbside
