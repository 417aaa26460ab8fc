// Reaches game behaviours that the render layer may not include, through their registered class
// tables: the one live component of a class, its fields by name, its methods by name.
#pragma once

#include <string_view>

#include "platform/Vector3.h"

namespace kerbside {

class Component;
class GameObject;
class SceneGraph;

// The first live (active in the hierarchy and enabled) component of that class, in scene order.
Component* FindLiveComponent(const SceneGraph& graph, std::string_view className);

// The field's value; `fallback` when the class has no such field or it holds another type.
bool ReadBool(const Component& component, std::string_view field, bool fallback = false);
float ReadFloat(const Component& component, std::string_view field, float fallback = 0);
Vector3 ReadVector(const Component& component, std::string_view field);
// The object a reference field names; null when it names none, or a destroyed one.
GameObject* ReadObject(const Component& component, std::string_view field);

// Calls a method that takes no argument. False when the class has no such method.
bool CallMethod(Component& component, std::string_view method);

}  // namespace kerbside
