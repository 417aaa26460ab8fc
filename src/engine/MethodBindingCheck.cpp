/*
 * Walks the parsed nodes depth first and checks each binding that their component classes declare.
 * The object and method fields must be both set or both unset, the path must lead to a node, and a
 * behaviour on that node must have the method. The first mismatch throws with the place of the
 * field concerned, so later ones go unreported until it is corrected.
 */
#include "MethodBindingCheck.h"

#include "NodePath.h"
#include "SceneError.h"

namespace kerbside {

namespace {

// Returns nullptr when the scene assigns no such field; the default of the class is not looked at.
const FieldAssignment* Assigned(const ComponentData& component, const std::string& fieldName) {
    for (const FieldAssignment& a : component.fields)
        if (a.field->name == fieldName) return &a;
    return nullptr;
}

// An unwritten field, or one written as null or "", leaves that side of the binding unset.
bool IsSet(const FieldAssignment* a) {
    return a && !a->value.is_null() && !(a->value.is_string() && a->value.get<std::string>().empty());
}

// As a press finds it: the first behaviour of the object whose class has the method.
const MethodInfo* FindBehaviourMethod(const NodeData& node, const std::string& method) {
    for (const ComponentData& c : node.components) {
        // Other components are passed over even if their class has the method, because a press
        // calls behaviours only.
        if (!c.cls->isBehaviour) continue;
        if (const MethodInfo* found = c.cls->FindMethod(method)) return found;
    }
    return nullptr;
}

// An argument given to a method without a parameter would be dropped unseen. (A method with one
// that is bound without an argument gets 0, as buttons of the shop do on purpose.)
void CheckArgument(const MethodInfo& method, const ComponentData& component, const MethodBinding& binding,
                   const FieldAssignment& methodAssignment) {
    const FieldAssignment* flag = Assigned(component, binding.hasArgumentField);
    // A flag that is unwritten or not a boolean counts as no argument given.
    const bool given = flag && flag->value.is_boolean() && flag->value.get<bool>();
    if (given && method.arg == ArgKind::None)
        throw SceneError(methodAssignment.place + ": \"" + method.name + "\" takes no argument, but " +
                         binding.hasArgumentField + " is set");
}

// Builds the hint that ends the error message, for example "it has QuitGame.Ask, QuitGame.Confirm,
// QuitGame.Cancel", so a misspelt name can be compared with the real ones.
std::string BehaviourMethods(const NodeData& node) {
    std::string list;
    for (const ComponentData& c : node.components) {
        if (!c.cls->isBehaviour) continue;
        for (const MethodInfo& m : c.cls->methods)
            list += (list.empty() ? "" : ", ") + c.cls->name + "." + m.name;
    }
    return list.empty() ? "it has no behaviour with methods" : "it has " + list;
}

void CheckBinding(const SceneData& scene, const ComponentData& component, const MethodBinding& binding) {
    const FieldAssignment* object = Assigned(component, binding.objectField);
    const FieldAssignment* method = Assigned(component, binding.methodField);
    // Both sides unset is allowed: a press on such a button simply does nothing.
    if (!IsSet(object) && !IsSet(method)) return;
    if (!IsSet(method))
        throw SceneError(object->place + ": an object to call with no method to call (" +
                         binding.methodField + " is unset)");
    // From here both assignments exist and are not null, once the object has passed its own test
    // below; reading a value before that would follow a null pointer.
    const std::string name = method->value.get<std::string>();
    if (!IsSet(object))
        throw SceneError(method->place + ": the method \"" + name + "\" is bound to no object (" +
                         binding.objectField + " is unset)");
    const std::string path = object->value.get<std::string>();
    // With a pathBase the walk begins at that node, as for paths written inside a prefab; without
    // one it begins at the scene's roots.
    const NodeData* node = FindNode(scene.roots, object->pathBase, path);
    if (!node) throw SceneError(object->place + ": the path \"" + path + "\" names no object");
    const MethodInfo* found = FindBehaviourMethod(*node, name);
    if (!found)
        throw SceneError(method->place + ": no behaviour of \"" + path + "\" has a method \"" + name +
                         "\" (" + BehaviourMethods(*node) + ")");
    CheckArgument(*found, component, binding, *method);
}

void CheckNode(const SceneData& scene, const NodeData& node) {
    // The bindings come from the class description, so a new component class that declares some is
    // checked with no change here.
    for (const ComponentData& component : node.components)
        for (const MethodBinding& binding : component.cls->methodBindings)
            CheckBinding(scene, component, binding);
    for (const auto& child : node.children) CheckNode(scene, *child);
}

}  // namespace

void CheckMethodBindings(const SceneData& scene) {
    for (const auto& root : scene.roots) CheckNode(scene, *root);
}

}  // namespace kerbside
