/*
 * Gives one form to the places a path can end on, and reads or writes a field through the
 * accessors of its FieldInfo. Type, Read and Write need a field target, so callers test IsField
 * first where the target may be something else.
 */
#include "PathTarget.h"

namespace kerbside::scenario {

PathTarget PathTarget::OfField(Component* owner, const FieldInfo& field, std::optional<std::size_t> index) {
    PathTarget target(nullptr, nullptr);
    target.owner_ = owner;
    target.field_ = &field;
    target.index_ = index;
    return target;
}

PathTarget PathTarget::AtIndex(std::size_t index) const {
    PathTarget element = *this;
    element.index_ = index;
    return element;
}

FieldType PathTarget::Type() const {
    FieldType type = field_->type;
    if (index_) type.isArray = false;
    return type;
}

Value PathTarget::Read() const {
    Value value = field_->get(owner_);
    if (!index_) return value;
    // PathResolver checked the index against the list when it resolved the path.
    return value.As<ValueList>().at(*index_);
}

// An element cannot be set alone: the list is copied, changed and set as a whole. Writing 9 at
// index 1 of {1, 2, 3} sets the field to {1, 9, 3}.
void PathTarget::Write(const Value& value) const {
    if (!index_) {
        field_->set(owner_, value);
        return;
    }
    Value whole = field_->get(owner_);
    ValueList list = whole.As<ValueList>();
    list.at(*index_) = value;
    field_->set(owner_, list);
}

Component* PathTarget::ComponentOf() const {
    if (component_) return component_;
    if (!field_) return nullptr;
    const Value value = Read();
    return value.Is<ObjectId>() ? dynamic_cast<Component*>(Object::Resolve(value.As<ObjectId>())) : nullptr;
}

// For a field, the answer comes from the reference it holds, not from the component that owns the
// field.
GameObject* PathTarget::ObjectOf() const {
    if (object_) return object_;
    if (component_) return &component_->Owner();
    if (!field_) return nullptr;
    const Value value = Read();
    if (!value.Is<ObjectId>()) return nullptr;
    Object* target = Object::Resolve(value.As<ObjectId>());
    if (auto* component = dynamic_cast<Component*>(target)) return &component->Owner();
    return dynamic_cast<GameObject*>(target);
}

}  // namespace kerbside::scenario
