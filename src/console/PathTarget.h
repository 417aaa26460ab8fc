// What a resolved PATH ends on: a field (of a live component, or static), a component, or an object.
// Valid only until the game runs again: resolve a path at the moment it is used.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/ClassInfo.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Value.h"

namespace kerbside::scenario {

class PathTarget {
  public:
    PathTarget() = default;  // ends on nothing yet
    static PathTarget OfObject(GameObject& object) { return PathTarget(&object, nullptr); }
    static PathTarget OfComponent(Component& component) { return PathTarget(nullptr, &component); }
    // `owner` is null for a static field; `index` picks one element of a list field.
    static PathTarget OfField(Component* owner, const FieldInfo& field, std::optional<std::size_t> index);

    // The same list field, narrowed to one element.
    PathTarget AtIndex(std::size_t index) const;

    bool IsField() const { return field_ != nullptr; }
    const FieldInfo& Field() const { return *field_; }
    // The field's type as read: a list's element type when an index picked one element.
    FieldType Type() const;
    Value Read() const;
    void Write(const Value& value) const;

    // The component the path ends on, if it ends on one (or on a reference to one).
    Component* ComponentOf() const;
    // The object the path ends on: the object itself, the object carrying the component, or the
    // object a reference field points at (null when absent).
    GameObject* ObjectOf() const;

  private:
    PathTarget(GameObject* object, Component* component) : object_(object), component_(component) {}

    GameObject* object_ = nullptr;
    Component* component_ = nullptr;
    Component* owner_ = nullptr;
    const FieldInfo* field_ = nullptr;
    std::optional<std::size_t> index_;
};

}  // namespace kerbside::scenario
