/*
 * Copies in two passes that share a map from original ids to new ids. CopyNode builds the tree and
 * fills the map while taking field values over unchanged; RedirectReferences then rewrites the
 * references found in the map. A single pass would not do, since a field may point to an object
 * that is copied later.
 */
#include "ObjectCopier.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/ClassInfo.h"

namespace kerbside {

namespace {

struct IdHash {
    // Through 64 bits: shifting a size_t by 32 is undefined where it has only 32 (wasm32, 32-bit ARM).
    std::size_t operator()(ObjectId id) const {
        // Index 2 with generation 3 gives 0x200000003, so a reused index with a new generation
        // makes a different key.
        return std::hash<std::uint64_t>{}((std::uint64_t{id.index} << 32) ^ id.generation);
    }
};
using IdMap = std::unordered_map<ObjectId, ObjectId, IdHash>;

bool IsReference(const FieldType& type) {
    return type.kind == FieldKind::ObjectRef || type.kind == FieldKind::ComponentRef;
}

std::unique_ptr<GameObject> CopyNode(const GameObject& original, IdMap& ids) {
    auto copy = std::make_unique<GameObject>(original.Name());
    copy->SetTag(original.Tag());
    // Only the object's own flag is taken; whether the copy is active in the hierarchy depends on
    // where it is placed.
    copy->SetActive(original.ActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalEulerAngles(original.LocalEulerAngles());
    copy->SetLocalScale(original.LocalScale());
    ids[original.Id()] = copy->Id();
    for (const auto& component : original.Components()) {
        const ClassInfo& cls = component->Class();
        Component& added = copy->AddComponent(cls.create());
        added.SetEnabled(component->Enabled());
        // Static fields belong to the class, so the copy has none of its own to fill.
        for (const FieldInfo& field : cls.fields)
            if (!field.isStatic) field.set(&added, field.get(component.get()));
        // Components share the map with objects, because a reference may name either.
        ids[component->Id()] = added.Id();
    }
    for (const auto& child : original.Children()) copy->AddChild(CopyNode(*child, ids));
    return copy;
}

Value Redirect(const Value& value, const IdMap& ids) {
    if (value.Is<ObjectId>()) {
        auto it = ids.find(value.As<ObjectId>());
        return it == ids.end() ? value : Value{it->second};
    }
    // Lists are rebuilt element by element: of three references with one inside the subtree, just
    // that one changes.
    if (value.Is<ValueList>()) {
        ValueList list;
        for (const Value& v : value.As<ValueList>()) list.push_back(Redirect(v, ids));
        return list;
    }
    return value;
}

void RedirectReferences(GameObject& copy, const IdMap& ids) {
    for (const auto& component : copy.Components())
        for (const FieldInfo& field : component->Class().fields)
            if (!field.isStatic && IsReference(field.type))
                field.set(component.get(), Redirect(field.get(component.get()), ids));
    for (const auto& child : copy.Children()) RedirectReferences(*child, ids);
}

}  // namespace

std::unique_ptr<GameObject> CopySubtree(const GameObject& original) {
    IdMap ids;
    auto copy = CopyNode(original, ids);
    RedirectReferences(*copy, ids);
    return copy;
}

}  // namespace kerbside
