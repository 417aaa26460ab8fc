/*
 * Makes scene objects from checked scene data in two passes over the same nodes: the first creates
 * each object with its components and records which node it came from, the second decodes and sets
 * the fields. Ids are looked up in that record, so a field can refer to a node that comes later in
 * the scene.
 */
#include "SceneBuilder.h"

#include <map>

#include "FieldDecoder.h"
#include "SceneError.h"

namespace kerbside {

namespace {

struct Built {
    std::map<const NodeData*, GameObject*> objects;
    std::map<std::pair<const NodeData*, const ClassInfo*>, Component*> components;
};

std::unique_ptr<GameObject> BuildNode(const NodeData& node, Built& built) {
    auto object = std::make_unique<GameObject>(node.name);
    object->SetTag(node.tag);
    object->SetLocalPosition(node.position);
    object->SetLocalEulerAngles(node.euler);
    object->SetLocalScale(node.scale);
    object->SetActive(node.active);  // not yet in any scene: no callbacks
    // Node addresses are the keys here, so the scene data must stay alive and in place until both
    // passes end.
    built.objects[&node] = object.get();
    for (const ComponentData& data : node.components) {
        Component& component = object->AddComponent(data.cls->create());
        built.components.try_emplace({&node, data.cls}, &component);
    }
    for (const auto& child : node.children) object->AddChild(BuildNode(*child, built));
    return object;
}

void AssignFields(const NodeData& node, const SceneData& scene, const Built& built, const NodeToId& toId,
                  DebugLog& log) {
    for (const ComponentData& data : node.components) {
        Component* component = built.components.at({&node, data.cls});
        for (const FieldAssignment& a : data.fields) {
            // A value that fails is logged with its place and skipped, and the remaining fields
            // are still set.
            try {
                a.field->set(component, DecodeField(a.value, a.field->type, scene.roots, a.pathBase, toId));
            } catch (const std::exception& e) {
                log.Error(a.place + ": " + e.what());
            }
        }
    }
    for (const auto& child : node.children) AssignFields(*child, scene, built, toId, log);
}

}  // namespace

std::vector<std::unique_ptr<GameObject>> BuildScene(const SceneData& scene, DebugLog& log) {
    Built built;
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const auto& node : scene.roots) roots.push_back(BuildNode(*node, built));
    // Without a class the reference means the object itself; at() throws when the node has no such
    // component.
    NodeToId toId = [&built](const NodeData& node, const ClassInfo* cls) {
        if (!cls) return built.objects.at(&node)->Id();
        return built.components.at({&node, cls})->Id();
    };
    for (const auto& node : scene.roots) AssignFields(*node, scene, built, toId, log);
    return roots;
}

}  // namespace kerbside
