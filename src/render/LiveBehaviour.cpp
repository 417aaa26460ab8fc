/*
 * Looks up components and their members by name in the registered class tables. FindLiveComponent
 * supplies the component, and the Read functions and CallMethod then work on it. An unknown name
 * or a field of another type is no error: the caller gets the fallback, null or false.
 */
#include "LiveBehaviour.h"

#include "engine/SceneGraph.h"
#include "platform/ClassInfo.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

namespace {

template <class T>
T Read(const Component& component, std::string_view field, T fallback) {
    const FieldInfo* info = component.Class().FindField(field);
    if (!info || !info->get) return fallback;
    const Value value = info->get(&component);
    // The type must match exactly: a field that holds another type yields the fallback and is not
    // converted.
    return value.Is<T>() ? value.As<T>() : fallback;
}

}  // namespace

Component* FindLiveComponent(const SceneGraph& graph, std::string_view className) {
    Component* found = nullptr;
    graph.ForEach([&](GameObject& object) {
        // A return ends only this object's visit, so `found` is tested again on later ones to keep
        // the first match.
        if (found || !object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components())
            if (component->Enabled() && component->Class().name == className) {
                found = component.get();
                return;
            }
    });
    return found;
}

bool ReadBool(const Component& component, std::string_view field, bool fallback) {
    return Read<bool>(component, field, fallback);
}

float ReadFloat(const Component& component, std::string_view field, float fallback) {
    return Read<float>(component, field, fallback);
}

Vector3 ReadVector(const Component& component, std::string_view field) {
    return Read<Vector3>(component, field, Vector3{});
}

GameObject* ReadObject(const Component& component, std::string_view field) {
    const FieldInfo* info = component.Class().FindField(field);
    if (!info || !info->get) return nullptr;
    const Value value = info->get(&component);
    // The field holds an id, not a pointer, and the id is resolved afresh on each call.
    return value.Is<ObjectId>() ? Ref<GameObject>::FromId(value.As<ObjectId>()).Get() : nullptr;
}

bool CallMethod(Component& component, std::string_view method) {
    const MethodInfo* info = component.Class().FindMethod(method);
    if (!info || info->arg != ArgKind::None || !info->call) return false;
    info->call(component, Value{});
    return true;
}

}  // namespace kerbside
