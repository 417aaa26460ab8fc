// press, back, call, contact, trigger-stay, trigger-exit: what a player's clicks and the physics do
// to the game, done from the script.
#include <optional>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"
#include "ScriptLiteral.h"
#include "engine/BackButton.h"
#include "engine/CallGuard.h"
#include "platform/UIButton.h"

namespace kerbside::scenario {

namespace {

// Enough frames for any number of physics steps a script asks for while time runs; with time
// standing still no step comes, and the command fails instead of waiting for ever.
constexpr std::int64_t kFramesPerStepAtMost = 2;
// This floor keeps a short request from failing too early: for anything up to 30 steps, two frames
// a step would come to 60 or less, so the wait is 60 frames.
constexpr std::int64_t kFramesToWaitAtLeast = 60;

// The class name must match exactly, and a component that is no longer live does not count, so a
// button aimed at a dead behaviour is not taken for a match.
bool HasLiveComponentOf(const GameObject& object, const std::string& className) {
    for (const auto& component : object.Components())
        if (component->Class().name == className && component->IsLive()) return true;
    return false;
}

// The class and method of `Class.Method`, checked against the class table.
CommandOutcome ClassAndMethod(ScenarioContext& context, const ScriptWord& word, std::string& className,
                              std::string& method) {
    std::optional<ScenarioPath> path;
    CommandOutcome parsed = ArgumentRules::ParsePath(word, path);
    if (!parsed.IsOk()) return parsed;
    // Only the plain form passes: `Menu.Open` has one step and is accepted, while `Menu.page.Open`
    // has two and is refused, as are an object path, an ordinal and an index.
    if (path->StartsAtObject() || path->Ordinal() || path->Steps().size() != 1 || path->Steps()[0].isIndex)
        return CommandOutcome::Refused("press names a class and a method: press Class.Method [INT]");
    className = path->ClassName();
    method = path->Steps()[0].member;
    // The outputs are already filled in here, so a caller may use them only when the outcome is
    // Ok.
    const ClassInfo* info = context.Classes().Find(className);
    if (!info) return CommandOutcome::Refused("unknown class " + className);
    if (!info->FindMethod(method))
        return CommandOutcome::Refused("class " + className + " has no method " + method);
    return CommandOutcome::Ok();
}

// Checks the words against the class table without looking at the scene. The names found are
// thrown away, so Press works them out again from the same word.
CommandOutcome CheckPress(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 2, "press Class.Method [INT]");
    if (!count.IsOk()) return count;
    if (args.size() == 2 && !ArgumentRules::Integer(args[1]))
        return CommandOutcome::Refused("a button's argument is an integer, not " + args[1].text);
    std::string className, method;
    return ClassAndMethod(context, args[0], className, method);
}

// Finds the first button in the graph's order that is bound to the method on a live component of
// the class, then presses it through the engine. Hidden, dead and non-interactable buttons are
// passed over, so a script cannot press what a player could not.
CommandOutcome Press(ScenarioContext& context, const CommandArgs& args) {
    std::string className, method;
    CommandOutcome named = ClassAndMethod(context, args[0], className, method);
    if (!named.IsOk()) return named;
    // With no argument given, the button's own argument is not compared, and the first button
    // bound to the method is chosen whatever it passes.
    const std::optional<int> argument = args.size() == 2 ? ArgumentRules::Integer(args[1]) : std::nullopt;
    UIButton* chosen = nullptr;
    context.Engine().Graph().ForEach([&](GameObject& object) {
        // The return ends only the visit to this object, not the walk, so `chosen` is tested first
        // to keep a later match from replacing the first.
        if (chosen || !object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components()) {
            auto* button = dynamic_cast<UIButton*>(component.get());
            if (!button || !button->IsLive() || !button->interactable || button->method != method) continue;
            // With `press Shop.Buy 3`, a button that passes 2 is skipped, and so is one that
            // passes nothing.
            if (argument && (!button->hasArgument || button->argument != *argument)) continue;
            // A button's target can be empty, and the class has to be found on the target, not on
            // the button's own object.
            const GameObject* target = button->target.Get();
            if (!target || !HasLiveComponentOf(*target, className)) continue;
            chosen = button;
            return;
        }
    });
    std::string bound = args[0].text;
    if (argument) bound.append(" ").append(std::to_string(*argument));
    if (!chosen) return CommandOutcome::Expected("an active button bound to " + bound, "none");
    // Traced before the press, because the bound method may change the scene that the button and
    // its owner belong to.
    context.TraceLine("press " + bound + " on @" + chosen->Owner().Name());
    if (!context.Engine().Press(*chosen))
        return CommandOutcome::Expected("the button bound to " + bound + " to respond", "no bound method");
    return context.CheckMissingReference();
}

// The phone's back button, as the window's Escape delivers it, in any run.
CommandOutcome CheckBack(ScenarioContext&, const CommandArgs& args) {
    return ArgumentRules::Count(args, 0, 0, "back");
}

// The button found here serves only the trace line. PressBackKey does its own work, so with no
// such button the command can still succeed through a behaviour that answers the key.
CommandOutcome Back(ScenarioContext& context, const CommandArgs&) {
    if (const UIButton* button = FindBackButton(context.Engine().Graph()))
        context.TraceLine("back presses " + button->method + " on @" + button->Owner().Name());
    if (!PressBackKey(context.Engine()))
        return CommandOutcome::Expected("a live button marked back or a behaviour that answers it", "none");
    return context.CheckMissingReference();
}

CommandOutcome CheckCall(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 2, "call PATH.Method [INT|FLOAT]");
    if (!count.IsOk()) return count;
    // This accepts either kind of number, since the method's own argument kind may not be known
    // until the path is resolved. Argument makes the exact check when the command runs.
    if (args.size() == 2 && !ArgumentRules::Number(args[1]))
        return CommandOutcome::Refused("a method's argument is an integer or a float, not " + args[1].text);
    std::optional<ScenarioPath> path;
    CommandOutcome parsed = ArgumentRules::ParsePath(args[0], path);
    if (!parsed.IsOk()) return parsed;
    std::string method;
    // Takes the method off the end: `Shop.panel.Close` gives the owner `Shop.panel` and the method
    // `Close`. A path with no member to take off is refused.
    std::optional<ScenarioPath> owner = path->SplitLastMember(method);
    if (!owner) return CommandOutcome::Refused("usage: call PATH.Method [INT|FLOAT]");
    CommandOutcome checked = context.Paths().Check(*owner);
    // For an object path, or one that goes on through members, the component is known only when
    // the command runs, so Call looks for the method then. Only a bare class can have it checked
    // now.
    if (!checked.IsOk() || owner->StartsAtObject() || !owner->Steps().empty()) return checked;
    // The class is used without a null test, so this must stay after the path check above.
    if (!context.Classes().Find(owner->ClassName())->FindMethod(method))
        return CommandOutcome::Refused("class " + owner->ClassName() + " has no method " + method);
    return CommandOutcome::Ok();
}

// The component that carries the method: the one the path names, or on an object the first
// component whose class has it.
Component* Carrier(const PathTarget& target, const std::string& method) {
    // A component the path names is returned even if it lacks the method, and Call reports that
    // case itself. Null means that there is no object, or that none of its components has the
    // method.
    if (Component* component = target.ComponentOf()) return component;
    GameObject* object = target.ObjectOf();
    if (!object) return nullptr;
    for (const auto& component : object->Components())
        if (component->Class().FindMethod(method)) return component.get();
    return nullptr;
}

// Turns the script's second word into the kind of value the method takes. A method without an
// argument leaves `out` as it was, and a missing or surplus word is refused.
CommandOutcome Argument(const MethodInfo& method, const CommandArgs& args, const std::string& name,
                        Value& out) {
    if (method.arg == ArgKind::None) {
        if (args.size() == 2) return CommandOutcome::Refused(name + " takes no argument");
        return CommandOutcome::Ok();
    }
    if (args.size() != 2)
        return CommandOutcome::Refused(name + " takes " +
                                       (method.arg == ArgKind::Int ? "an integer" : "a float"));
    // An integer method refuses 2.5, while a float method below accepts 2 and gets 2.0.
    if (method.arg == ArgKind::Int) {
        auto integer = ArgumentRules::Integer(args[1]);
        if (!integer) return CommandOutcome::Refused(name + " takes an integer, not " + args[1].text);
        out = *integer;
        return CommandOutcome::Ok();
    }
    // Dereferenced without a test because CheckCall has already refused a second word that is not
    // a number.
    out = static_cast<float>(*ArgumentRules::Number(args[1]));
    return CommandOutcome::Ok();
}

CommandOutcome Call(ScenarioContext& context, const CommandArgs& args) {
    std::string error, methodName;
    // Both the parse and the split are used untested: CheckCall has accepted this same word, so
    // Call must not run without it.
    std::optional<ScenarioPath> owner = ScenarioPath::Parse(args[0].text, error)->SplitLastMember(methodName);
    PathTarget target;
    CommandOutcome resolved = context.Paths().Resolve(*owner, target);
    if (!resolved.IsOk()) return resolved;
    // The path may end at a field only if that field refers to an object or a component. A number
    // or a string has no methods to call.
    if (target.IsField() && target.Type().kind != FieldKind::ObjectRef &&
        target.Type().kind != FieldKind::ComponentRef)
        return CommandOutcome::Refused(owner->Text() + " names a value, not a behaviour");
    Component* component = Carrier(target, methodName);
    if (!component) return CommandOutcome::Expected(owner->Text() + " to refer to an object", "none");
    const MethodInfo* method = component->Class().FindMethod(methodName);
    // Built from the class of the component found, not from the path as typed, so messages name
    // the class that really carries the method.
    const std::string name = component->Class().name + "." + methodName;
    if (!method)
        return CommandOutcome::Refused("class " + component->Class().name + " has no method " + methodName);
    Value argument;
    CommandOutcome fits = Argument(*method, args, name, argument);
    if (!fits.IsOk()) return fits;
    GuardedCall(context.Session().Log(), name, [&] { method->call(*component, argument); });
    return context.CheckMissingReference();
}

// The blow's closing speed, in km/h as the speedometer reads, from 0 to a bus's wildest crash.
constexpr double kMostClosingKmh = 300;

// The speed is optional, and both ends of its range are accepted, so 0 and 300 pass while -1 and
// 301 are refused.
CommandOutcome CheckContact(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 3, "contact PATH TAG [KMH]");
    if (!count.IsOk()) return count;
    if (args.size() == 3) {
        const std::optional<double> kmh = ArgumentRules::Number(args[2]);
        if (!kmh || *kmh < 0 || *kmh > kMostClosingKmh)
            return CommandOutcome::Refused("KMH is a closing speed from 0 to 300 km/h, not " + args[2].text);
    }
    return ArgumentRules::CheckPath(context, args[0]);
}

CommandOutcome Contact(ScenarioContext& context, const CommandArgs& args) {
    GameObject* object = nullptr;
    CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], object);
    if (!found.IsOk()) return found;
    // The reference to the other object stays empty, so the tag is what tells a handler what was
    // hit. The contact is placed at the struck object's own position.
    kerbside::Contact contact{Ref<GameObject>{}, args[1].text, 0, object->Position()};
    // Converts km/h to metres per second: 36 becomes 10, and the limit of 300 becomes about 83.3.
    // Without KMH the speed stays 0.
    if (args.size() == 3) contact.closingSpeed = static_cast<float>(*ArgumentRules::Number(args[2]) / 3.6);
    // Handed straight to the engine, so unlike the trigger commands this one runs no frames to
    // wait for a physics step.
    context.Engine().DeliverContactBegin(*object, contact);
    return context.CheckMissingReference();
}

CommandOutcome CheckTriggerStay(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 3, "trigger-stay PATH TAG [STEPS]");
    if (!count.IsOk()) return count;
    // A word that is not an integer counts as 0 here, so one test refuses both it and a number
    // below 1.
    if (args.size() == 3 && ArgumentRules::Integer(args[2]).value_or(0) < 1)
        return CommandOutcome::Refused("STEPS counts physics steps, from 1");
    return ArgumentRules::CheckPath(context, args[0]);
}

CommandOutcome CheckTriggerExit(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, "trigger-exit PATH TAG");
    return count.IsOk() ? ArgumentRules::CheckPath(context, args[0]) : count;
}

// Runs frames until the engine has delivered what was injected.
CommandOutcome RunUntilDelivered(ScenarioContext& context, int steps) {
    // 31 steps give 62 frames and 100 give 200. The product is 64-bit because the constant is, so
    // a very large step count does not overflow an int.
    const std::int64_t limit = std::max<std::int64_t>(kFramesToWaitAtLeast, steps * kFramesPerStepAtMost);
    // Pending injections are tested before each frame, so the wait ends as soon as they are
    // delivered, and the failure comes only after the full limit of frames has run.
    for (std::int64_t frame = 0; context.Engine().InjectionsPending(); ++frame) {
        if (frame == limit)
            return CommandOutcome::Expected(
                std::to_string(steps) + " physics steps to pass",
                "game time standing still for " + std::to_string(limit) + " frames");
        CommandOutcome ran = context.RunFrames(1);
        if (!ran.IsOk()) return ran;
    }
    return CommandOutcome::Ok();
}

// Queues the stay for the given number of steps, or for one when STEPS is left out, then runs
// frames until the engine has none left to deliver.
CommandOutcome TriggerStay(ScenarioContext& context, const CommandArgs& args) {
    GameObject* object = nullptr;
    CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], object);
    if (!found.IsOk()) return found;
    const int steps = args.size() == 3 ? *ArgumentRules::Integer(args[2]) : 1;
    context.Engine().InjectTriggerStay(*object, args[1].text, steps);
    return RunUntilDelivered(context, steps);
}

CommandOutcome TriggerExit(ScenarioContext& context, const CommandArgs& args) {
    GameObject* object = nullptr;
    CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], object);
    if (!found.IsOk()) return found;
    context.Engine().InjectTriggerExit(*object, args[1].text);
    // An exit is waited for as a single step, so the limit is the 60-frame floor.
    return RunUntilDelivered(context, 1);
}

}  // namespace

// Each entry pairs a check with the function that runs. The run functions dereference values that
// their check has tested, so the two must be changed together.
void AddActionCommands(ScenarioCommands& commands) {
    commands.Add("press", {"press Class.Method [INT]", CheckPress, Press});
    commands.Add("back", {"back", CheckBack, Back});
    commands.Add("call", {"call PATH.Method [INT|FLOAT]", CheckCall, Call});
    commands.Add("contact", {"contact PATH TAG [KMH]", CheckContact, Contact});
    commands.Add("trigger-stay", {"trigger-stay PATH TAG [STEPS]", CheckTriggerStay, TriggerStay});
    commands.Add("trigger-exit", {"trigger-exit PATH TAG", CheckTriggerExit, TriggerExit});
}

}  // namespace kerbside::scenario
