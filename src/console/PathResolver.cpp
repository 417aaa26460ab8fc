/*
 * Turns a parsed path into a place in the running game, or into an outcome that says why there is
 * none. Resolve finds the head, then takes the steps in order, replacing one PathTarget as it
 * goes; a field followed by a member step is dereferenced on the way. Check follows the names
 * through the class tables alone, so it needs no live component. The graph and the class table are
 * held by reference and must outlive the resolver.
 */
#include "PathResolver.h"

namespace kerbside::scenario {

namespace {

const FieldInfo* FieldOf(const Component& component, const std::string& member) {
    return component.Class().FindField(member);
}

}  // namespace

// `info` is the class that the next member is looked up in, `field` the last field reached, and
// `indexed` whether one element of it was picked. For `Car.wheels[2].size`, `wheels` sets `field`,
// `[2]` sets `indexed`, and `size` is then looked up in the component class of the element.
CommandOutcome PathResolver::Check(const ScenarioPath& path) const {
    if (path.StartsAtObject())
        return CommandOutcome::Ok();  // objects' components are known only when it runs
    const ClassInfo* info = classes_.Find(path.ClassName());
    if (!info) return CommandOutcome::Refused("unknown class " + path.ClassName());
    const FieldInfo* field = nullptr;
    bool indexed = false;
    for (const PathStep& step : path.Steps()) {
        if (step.isIndex) {
            // Refuses an index with no field before it (`Car[0]`), on a field that is no list, or
            // right after another index (`wheels[2][0]`).
            if (!field || !field->type.isArray || indexed)
                return CommandOutcome::Refused(path.Text() + ": only a list field can be indexed");
            indexed = true;
            continue;
        }
        if (field) {
            if (field->type.isArray && !indexed)
                return CommandOutcome::Refused(path.Text() + ": " + field->name +
                                               " is a list; index it first");
            // The type of an object reference does not tell which components the object carries,
            // so the rest of the path is left to MemberOf at run time.
            if (field->type.kind == FieldKind::ObjectRef) return CommandOutcome::Ok();
            if (field->type.kind != FieldKind::ComponentRef || !field->type.componentClass)
                return CommandOutcome::Refused(path.Text() + ": " + field->name + " is not a reference");
            info = &field->type.componentClass();
        }
        field = info->FindField(step.member);
        if (!field) return CommandOutcome::Refused("class " + info->name + " has no field " + step.member);
        indexed = false;
    }
    return CommandOutcome::Ok();
}

// The order in which ForEach visits objects decides which component `#N` picks, so a change of
// order here changes what scripts refer to.
std::vector<Component*> PathResolver::LiveComponents(const std::string& className) const {
    std::vector<Component*> live;
    graph_.ForEach([&](GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components())
            if (component->Class().name == className && component->IsLive()) live.push_back(component.get());
    });
    return live;
}

CommandOutcome PathResolver::ResolveClassHead(const ScenarioPath& path, Component*& out) const {
    if (!classes_.Find(path.ClassName())) return CommandOutcome::Refused("unknown class " + path.ClassName());
    const std::vector<Component*> live = LiveComponents(path.ClassName());
    const std::string& name = path.ClassName();
    // Ordinal 0 means that none was written. With two live components, `#2` takes live[1] and `#3`
    // fails.
    if (path.Ordinal() > 0) {
        if (path.Ordinal() > static_cast<int>(live.size()))
            return CommandOutcome::Expected("a live " + name + " #" + std::to_string(path.Ordinal()),
                                            std::to_string(live.size()) + " live");
        out = live[path.Ordinal() - 1];
        return CommandOutcome::Ok();
    }
    if (live.empty()) return CommandOutcome::Expected("a live " + name, "none");
    if (live.size() > 1)
        return CommandOutcome::Refused(name + " names " + std::to_string(live.size()) +
                                       " live behaviours; write " + name + "#N");
    out = live.front();
    return CommandOutcome::Ok();
}

CommandOutcome PathResolver::ResolveObjectHead(const ScenarioPath& path, PathTarget& out) const {
    const std::vector<std::string>& names = path.ObjectNames();
    GameObject* object = graph_.Find(names.front());
    if (!object) return CommandOutcome::Expected("an active object named " + names.front(), "none");
    // Goes down one name at a time, so a failure names the last object found: for `@A/B/C` without
    // a C, the message asks for a child C of @B.
    for (std::size_t i = 1; i < names.size(); ++i) {
        GameObject* child = object->FindChild(names[i]);
        if (!child) return CommandOutcome::Expected("a child " + names[i] + " of @" + object->Name(), "none");
        object = child;
    }
    out = PathTarget::OfObject(*object);
    return CommandOutcome::Ok();
}

CommandOutcome PathResolver::ResolveHead(const ScenarioPath& path, std::size_t& firstStep,
                                         PathTarget& out) const {
    firstStep = 0;
    if (path.StartsAtObject()) return ResolveObjectHead(path, out);
    const ClassInfo* info = classes_.Find(path.ClassName());
    if (!info) return CommandOutcome::Refused("unknown class " + path.ClassName());
    const auto& steps = path.Steps();
    // A static field needs no component, so a path that begins with one resolves even when none is
    // live; it uses up the first step, hence `firstStep` 1. Because this lookup comes before
    // ResolveClassHead, an unknown member is refused whether or not a component is live.
    if (!steps.empty() && !steps.front().isIndex) {
        const FieldInfo* field = info->FindField(steps.front().member);
        if (!field)
            return CommandOutcome::Refused("class " + info->name + " has no field " + steps.front().member);
        if (field->isStatic) {
            firstStep = 1;
            out = PathTarget::OfField(nullptr, *field, std::nullopt);
            return CommandOutcome::Ok();
        }
    }
    Component* component = nullptr;
    CommandOutcome head = ResolveClassHead(path, component);
    if (head.IsOk()) out = PathTarget::OfComponent(*component);
    return head;
}

// Replaces `current`, which must be a field, with what its reference points at, and leaves it
// unchanged on failure. The list test is separate because a list of references has a reference
// kind too.
CommandOutcome PathResolver::Dereference(const ScenarioPath& path, std::size_t step,
                                         PathTarget& current) const {
    const FieldType type = current.Type();
    const std::string sofar = path.Prefix(step);
    if (type.isArray) return CommandOutcome::Refused(sofar + " is a list; index it first");
    if (type.kind != FieldKind::ObjectRef && type.kind != FieldKind::ComponentRef)
        return CommandOutcome::Refused(sofar + " is not a reference");
    const Value value = current.Read();
    const ObjectId id = value.Is<ObjectId>() ? value.As<ObjectId>() : ObjectId{};
    Object* target = Object::Resolve(id);
    if (!target)
        return CommandOutcome::Expected(sofar + " to refer to an object",
                                        id.IsNull() ? "none" : "a destroyed object");
    // The static_cast relies on an Object that is not a Component being a GameObject; another kind
    // of Object would need its own case.
    if (auto* component = dynamic_cast<Component*>(target))
        current = PathTarget::OfComponent(*component);
    else
        current = PathTarget::OfObject(*static_cast<GameObject*>(target));
    return CommandOutcome::Ok();
}

CommandOutcome PathResolver::MemberOf(const ScenarioPath& path, std::size_t step, PathTarget& current) const {
    // Once this has succeeded, `current` is a component or an object and no longer a field, which
    // is why the result of ObjectOf is used below without a null test.
    if (current.IsField()) {
        CommandOutcome deref = Dereference(path, step, current);
        if (!deref.IsOk()) return deref;
    }
    const std::string& member = path.Steps()[step].member;
    if (Component* component = current.ComponentOf()) {
        const FieldInfo* field = FieldOf(*component, member);
        if (!field)
            return CommandOutcome::Refused("class " + component->Class().name + " has no field " + member);
        current = PathTarget::OfField(field->isStatic ? nullptr : component, *field, std::nullopt);
        return CommandOutcome::Ok();
    }
    // On an object, `.X` names its component of class X, or else the field X of its one component that has
    // it.
    GameObject& object = *current.ObjectOf();
    // Component classes are tried before fields, so a class name hides a field of the same name.
    // Of two components of that class, the first is taken.
    for (const auto& component : object.Components()) {
        if (component->Class().name != member) continue;
        current = PathTarget::OfComponent(*component);
        return CommandOutcome::Ok();
    }
    Component* holder = nullptr;
    for (const auto& component : object.Components()) {
        if (!FieldOf(*component, member)) continue;
        if (holder)
            return CommandOutcome::Refused("several components of @" + object.Name() + " have a field " +
                                           member + "; name the component (@" + object.Name() + ".Class." +
                                           member + ")");
        holder = component.get();
    }
    if (!holder) return CommandOutcome::Refused("no component of @" + object.Name() + " is or has " + member);
    const FieldInfo& field = *FieldOf(*holder, member);
    current = PathTarget::OfField(field.isStatic ? nullptr : holder, field, std::nullopt);
    return CommandOutcome::Ok();
}

CommandOutcome PathResolver::IndexInto(const ScenarioPath& path, std::size_t step,
                                       PathTarget& current) const {
    const std::string sofar = path.Prefix(step);
    // Type() clears isArray once an element is picked, so a second index in a row is refused here.
    if (!current.IsField() || !current.Type().isArray)
        return CommandOutcome::Refused(sofar + " is not a list");
    const Value list = current.Read();
    // A value that holds no list counts as empty, so any index fails. With three elements, 2
    // passes and 3 fails.
    const std::size_t size = list.Is<ValueList>() ? list.As<ValueList>().size() : 0;
    const std::size_t index = path.Steps()[step].index;
    if (index >= size)
        return CommandOutcome::Expected("an index below " + std::to_string(size) + " in " + sofar,
                                        std::to_string(index));
    current = current.AtIndex(index);
    return CommandOutcome::Ok();
}

// Works on a local target and copies it out only on success, so a failed path leaves the caller's
// `out` as it was.
CommandOutcome PathResolver::Resolve(const ScenarioPath& path, PathTarget& out) const {
    std::size_t step = 0;
    PathTarget current;
    CommandOutcome outcome = ResolveHead(path, step, current);
    for (; outcome.IsOk() && step < path.Steps().size(); ++step)
        outcome = path.Steps()[step].isIndex ? IndexInto(path, step, current) : MemberOf(path, step, current);
    if (outcome.IsOk()) out = current;
    return outcome;
}

}  // namespace kerbside::scenario
