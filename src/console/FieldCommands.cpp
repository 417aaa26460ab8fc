// set PATH VALUE, expect PATH VALUE, print PATH and expect scene NAME: fields, static fields and
// static properties, read and written through the class tables.
#include <exception>
#include <vector>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"
#include "ScriptLiteral.h"
#include "ValueComparison.h"
#include "ValueText.h"

namespace kerbside::scenario {

namespace {

// Parses the arguments from index `from` on, one literal each and in order. Set and Expect pass 1,
// because args[0] is the path.
std::vector<ScriptLiteral> Literals(const CommandArgs& args, std::size_t from) {
    std::vector<ScriptLiteral> literals;
    for (std::size_t i = from; i < args.size(); ++i) literals.push_back(ScriptLiteral::Parse(args[i]));
    return literals;
}

// Rebuilds the value as the script gave it, for messages only; the literals of a vector come out
// as one text with single spaces between them.
std::string Written(const std::vector<ScriptLiteral>& literals) {
    std::string text;
    for (const ScriptLiteral& literal : literals) {
        if (!text.empty()) text += ' ';
        text += literal.Written();
    }
    return text;
}

// A path can resolve and still end on an object or a component. Print describes such a target, but
// Set and Expect have no value to work on there, so both stop with this refusal.
CommandOutcome NotAField(const std::string& path) {
    return CommandOutcome::Refused(path + " names an object or component, not a field");
}

// A plain (non-reference) value of the field's type, or nullopt when the literals do not fit it.
std::optional<Value> PlainValue(const std::vector<ScriptLiteral>& literals, const FieldType& type) {
    using Kind = ScriptLiteral::Kind;
    // Yields exactly `count` floats or nothing: with 3 wanted, `1 2` fails on the count and `1 2
    // up` on the kind of its last literal. A number that carries a tolerance is turned down as
    // well, since a range cannot be stored in a field.
    auto numbers = [&](std::size_t count) -> std::optional<std::vector<float>> {
        if (literals.size() != count) return std::nullopt;
        std::vector<float> values;
        for (const ScriptLiteral& literal : literals) {
            if (literal.GetKind() != Kind::Number || literal.Tolerance()) return std::nullopt;
            values.push_back(static_cast<float>(literal.Number()));
        }
        return values;
    };
    // Vectors and colors are the two types written as several literals, so they are settled before
    // the single-literal test below, which would reject them.
    if (type.kind == FieldKind::Vector3) {
        auto v = numbers(3);
        return v ? std::optional<Value>(Vector3{(*v)[0], (*v)[1], (*v)[2]}) : std::nullopt;
    }
    if (type.kind == FieldKind::Color) {
        auto c = numbers(4);
        return c ? std::optional<Value>(Color{(*c)[0], (*c)[1], (*c)[2], (*c)[3]}) : std::nullopt;
    }
    // The remaining types take one literal. The test also guarantees that front() has an element
    // to return.
    if (literals.size() != 1) return std::nullopt;
    const ScriptLiteral& literal = literals.front();
    switch (type.kind) {
        case FieldKind::Bool:
            if (literal.GetKind() == Kind::Bool) return Value{literal.Flag()};
            return std::nullopt;
        case FieldKind::Int:
            // No rounding takes place: a literal that is not an integer does not fit an int field.
            if (literal.IsInteger()) return Value{literal.Integer()};
            return std::nullopt;
        case FieldKind::Float:
            if (literal.GetKind() == Kind::Number && !literal.Tolerance())
                return Value{static_cast<float>(literal.Number())};
            return std::nullopt;
        case FieldKind::String:
            if (literal.GetKind() == Kind::String) return Value{literal.Text()};
            return std::nullopt;
        case FieldKind::Enum:
            // An enum value may be given by index or by name. With three names, 0 to 2 are taken
            // as they are; 3 fails the range test and goes on to the name search, which accepts
            // only words and so ends in nullopt.
            if (literal.IsInteger() && literal.Integer() >= 0 &&
                literal.Integer() < static_cast<int>(type.enumNames.size()))
                return Value{literal.Integer()};
            // The name must match exactly and is turned into its position in enumNames, so the
            // second name and the number 1 produce the same Value.
            for (std::size_t i = 0; i < type.enumNames.size(); ++i)
                if (literal.GetKind() == Kind::Word && type.enumNames[i] == literal.Text())
                    return Value{static_cast<int>(i)};
            return std::nullopt;
        // Reference kinds end here if they are passed in; Set sends them to ReferenceValue
        // instead.
        default:
            return std::nullopt;
    }
}

// `none`, or the object (or its component of the field's class) that `@path` names.
CommandOutcome ReferenceValue(ScenarioContext& context, const ScriptLiteral& literal, const FieldType& type,
                              Value& out) {
    // A default-constructed Value stands for the unset reference.
    if (literal.GetKind() == ScriptLiteral::Kind::None) {
        out = Value{};
        return CommandOutcome::Ok();
    }
    if (literal.GetKind() != ScriptLiteral::Kind::ObjectPath)
        return CommandOutcome::Refused("a reference is set to none or @Name, not " + literal.Written());
    GameObject* object = nullptr;
    // The literal is wrapped as a command argument again, so that @Name is looked up by the same
    // resolver as the PATH of a command. `object` is used only after the outcome has been found to
    // be Ok.
    CommandOutcome found = ArgumentRules::ResolveObject(context, {literal.Written(), false}, object);
    if (!found.IsOk()) return found;
    if (type.kind == FieldKind::ObjectRef) {
        // References are held as ids, not as pointers: the object's own id here, the component's
        // id below.
        out = Value{object->Id()};
        return CommandOutcome::Ok();
    }
    for (const auto& component : object->Components()) {
        // Classes are compared by the address of their descriptor, not by name. The first
        // component in the object's order whose class is that very descriptor is taken.
        if (&component->Class() != &type.componentClass()) continue;
        out = Value{component->Id()};
        return CommandOutcome::Ok();
    }
    // The object exists but has no such component. That is reported as an unmet expectation,
    // whereas a literal of the wrong kind is a refusal.
    return CommandOutcome::Expected("a " + type.componentClass().name + " on " + literal.Written(), "none");
}

// Shared by set and expect. The limits 2 to 5 are the path plus one to four value words, four
// being what a color needs. The count is tested first because CheckPath reads args[0]. Whether the
// words suit the field's type is decided only when the command runs.
CommandOutcome CheckPathAndValues(ScenarioContext& context, const CommandArgs& args,
                                  const std::string& usage) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 5, usage);
    return count.IsOk() ? ArgumentRules::CheckPath(context, args[0]) : count;
}

CommandOutcome CheckSet(ScenarioContext& context, const CommandArgs& args) {
    return CheckPathAndValues(context, args, "set PATH VALUE");
}

// Every test comes before the single Write, so a refused value leaves the field as it was.
CommandOutcome Set(ScenarioContext& context, const CommandArgs& args) {
    PathTarget target;
    CommandOutcome resolved = ArgumentRules::Resolve(context, args[0], target);
    if (!resolved.IsOk()) return resolved;
    if (!target.IsField()) return NotAField(args[0].text);
    const FieldType type = target.Type();
    const std::vector<ScriptLiteral> literals = Literals(args, 1);
    Value value;
    // Must come before the branches on type.kind, which do not look at isArray and would treat the
    // list as a single value.
    if (type.isArray) return CommandOutcome::Refused(args[0].text + " is a list; set one element (PATH[K])");
    if (type.kind == FieldKind::ObjectRef || type.kind == FieldKind::ComponentRef) {
        if (literals.size() != 1) return CommandOutcome::Refused("a reference is set to none or @Name");
        CommandOutcome reference = ReferenceValue(context, literals.front(), type, value);
        if (!reference.IsOk()) return reference;
    } else if (auto plain = PlainValue(literals, type)) {
        value = *plain;
    } else {
        return CommandOutcome::Refused(Written(literals) + " does not fit the type of " + args[0].text);
    }
    try {
        // An exception thrown by the write becomes a failed outcome carrying its message, so it
        // does not escape from the command.
        target.Write(value);
    } catch (const std::exception& e) {
        return CommandOutcome::Failed("writing " + args[0].text + " failed: " + e.what());
    }
    // A written field can change what the engine derives from the scene's structure (a collider made
    // a trigger regroups its body's shapes), so that is worked out afresh.
    context.Engine().NoteStructureChange();
    return context.CheckMissingReference();
}

CommandOutcome CheckExpect(ScenarioContext& context, const CommandArgs& args) {
    return CheckPathAndValues(context, args, "expect PATH VALUE");
}

CommandOutcome Expect(ScenarioContext& context, const CommandArgs& args) {
    PathTarget target;
    CommandOutcome resolved = ArgumentRules::Resolve(context, args[0], target);
    if (!resolved.IsOk()) return resolved;
    if (!target.IsField()) return NotAField(args[0].text);
    const std::vector<ScriptLiteral> literals = Literals(args, 1);
    // Read once, so the value compared is also the one shown in the mismatch message.
    const Value actual = target.Read();
    switch (ValueComparison::Compare(literals, actual, target.Type())) {
        case ValueComparison::Result::Match:
            return CommandOutcome::Ok();
        case ValueComparison::Result::Mismatch:
            return CommandOutcome::Expected(args[0].text + " " + Written(literals),
                                            ValueText::Describe(actual, target.Type()));
        // Literals that cannot be compared with this type leave the switch for the refusal below,
        // which keeps them apart from a value that is merely different.
        case ValueComparison::Result::Unfit:
            break;
    }
    return CommandOutcome::Refused(Written(literals) + " does not fit the type of " + args[0].text);
}

CommandOutcome CheckPrint(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1, "print PATH");
    return count.IsOk() ? ArgumentRules::CheckPath(context, args[0]) : count;
}

CommandOutcome Print(ScenarioContext& context, const CommandArgs& args) {
    PathTarget target;
    CommandOutcome resolved = ArgumentRules::Resolve(context, args[0], target);
    if (!resolved.IsOk()) return resolved;
    std::string text;
    if (target.IsField()) {
        text = ValueText::Describe(target.Read(), target.Type());
    } else if (Component* component = target.ComponentOf()) {
        text = component->Class().name + " on @" + component->Owner().Name();
    } else {
        // Relies on a resolved target being a field, a component or an object: with the first two
        // ruled out, ObjectOf() is dereferenced without a test.
        GameObject& object = *target.ObjectOf();
        text = "@" + object.Name() + (object.ActiveInHierarchy() ? " (active)" : " (inactive)");
    }
    context.Output().Line(args[0].text + " = " + text);
    return CommandOutcome::Ok();
}

CommandOutcome CheckScene(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1, "expect scene NAME");
    if (!count.IsOk()) return count;
    // A name that belongs to no scene is refused here, so it is not mistaken for a scene that is
    // just not active.
    if (!context.Engine().MutableScenes().SceneExists(args[0].text))
        return CommandOutcome::Refused("there is no scene named " + args[0].text);
    return CommandOutcome::Ok();
}

CommandOutcome Scene(ScenarioContext& context, const CommandArgs& args) {
    // An empty name means that no scene is active, and the message then says "no scene".
    const std::string& active = context.Engine().Scenes().ActiveSceneName();
    if (active == args[0].text) return CommandOutcome::Ok();
    return CommandOutcome::Expected("scene " + args[0].text, active.empty() ? "no scene" : "scene " + active);
}

}  // namespace

// Each entry holds the usage, the check and the run function. The run functions index args without
// testing its size, so they depend on the check having passed first.
void AddFieldCommands(ScenarioCommands& commands) {
    commands.Add("set", {"set PATH VALUE", CheckSet, Set});
    commands.Add("expect", {"expect PATH VALUE", CheckExpect, Expect});
    commands.Add("print", {"print PATH", CheckPrint, Print});
    commands.Add("expect scene", {"expect scene NAME", CheckScene, Scene});
}

}  // namespace kerbside::scenario
