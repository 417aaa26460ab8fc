// expect active|exists|text|color|slider|position|local-position|local-euler|local-scale|kinematic:
// the state of the object a PATH ends on and of its engine parts.
#include <functional>
#include <vector>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"
#include "ScriptLiteral.h"
#include "ValueComparison.h"
#include "ValueText.h"
#include "platform/Rigidbody.h"
#include "platform/UIImage.h"
#include "platform/UISlider.h"
#include "platform/UIText.h"

namespace kerbside::scenario {

namespace {

enum class Values { Flag, Text, Coordinates };

// One row of the table behind the `expect` commands on objects. CheckValues uses usage, values and
// count before the run; evaluate gets the object once PATH has been resolved.
struct ObjectExpectation {
    std::string word;  // the second word of the key: "active"
    std::string usage;
    Values values;
    std::size_t count;  // value words after PATH
    std::function<CommandOutcome(GameObject&, const CommandArgs&)> evaluate;
};

std::vector<ScriptLiteral> Literals(const CommandArgs& args) {
    std::vector<ScriptLiteral> literals;
    for (std::size_t i = 1; i < args.size(); ++i) literals.push_back(ScriptLiteral::Parse(args[i]));
    return literals;
}

std::string Written(const CommandArgs& args) {
    std::string text;
    for (const ScriptLiteral& literal : Literals(args)) {
        if (!text.empty()) text += ' ';
        text += literal.Written();
    }
    return text;
}

std::string Numbers(const std::vector<double>& values) {
    std::string text;
    for (double value : values) {
        if (!text.empty()) text += ' ';
        text += ValueText::Number(value);
    }
    return text;
}

std::string FlagText(bool value) { return value ? "true" : "false"; }

// Decides by kind alone whether a word can stand where the usage has a value. Coordinates also
// accept a Skip literal, so a script can write one in place of a number.
bool Fits(Values values, const ScriptLiteral& literal) {
    using Kind = ScriptLiteral::Kind;
    switch (values) {
        case Values::Flag:
            return literal.GetKind() == Kind::Bool;
        case Values::Text:
            return literal.GetKind() == Kind::String;
        case Values::Coordinates:
            return literal.GetKind() == Kind::Number || literal.GetKind() == Kind::Skip;
    }
    return false;
}

CommandOutcome CheckValues(const ObjectExpectation& expectation, ScenarioContext& context,
                           const CommandArgs& args) {
    // The path counts as a word too: color has a count of 4 and so needs exactly 5 arguments.
    const std::size_t words = expectation.count + 1;
    CommandOutcome count = ArgumentRules::Count(args, words, words, expectation.usage);
    if (!count.IsOk()) return count;
    // The form of the values is checked before the path, so a command with both wrong is refused
    // with its usage.
    for (const ScriptLiteral& literal : Literals(args))
        if (!Fits(expectation.values, literal)) return CommandOutcome::Refused("usage: " + expectation.usage);
    return ArgumentRules::CheckPath(context, args[0]);
}

CommandOutcome CompareFlag(const std::string& what, const CommandArgs& args, bool actual) {
    // Flag() is read without looking at the literal's kind, which CheckValues has already limited
    // to Bool for the flag expectations.
    if (ScriptLiteral::Parse(args[1]).Flag() == actual) return CommandOutcome::Ok();
    return CommandOutcome::Expected(args[0].text + " " + what + " " + args[1].text, FlagText(actual));
}

// `actual` must list its numbers in the order of the usage line. Any result other than Match is
// reported as unmet, with the actual numbers beside the written ones. `angles` is handed on to the
// comparison.
CommandOutcome CompareNumbers(const std::string& what, const CommandArgs& args,
                              const std::vector<double>& actual, bool angles = false) {
    if (ValueComparison::CompareCoordinates(Literals(args), actual, angles) == ValueComparison::Result::Match)
        return CommandOutcome::Ok();
    return CommandOutcome::Expected(what + " of " + args[0].text + " " + Written(args), Numbers(actual));
}

CommandOutcome CompareVector(const std::string& what, const CommandArgs& args, Vector3 v,
                             bool angles = false) {
    return CompareNumbers(what, args, {v.x, v.y, v.z}, angles);
}

// For an object that was found but lacks the part asked about. This is an unmet expectation with
// "none" as the finding, not a refusal of the script.
CommandOutcome Missing(const std::string& part, const CommandArgs& args) {
    return CommandOutcome::Expected(part + " on " + args[0].text, "none");
}

CommandOutcome Text(GameObject& object, const CommandArgs& args) {
    const UIText* text = object.GetComponent<UIText>();
    if (!text) return Missing("a UI text", args);
    // Compares with the argument's own text, not with a parsed literal, and needs exact equality.
    if (text->text == args[1].text) return CommandOutcome::Ok();
    return CommandOutcome::Expected("text of " + args[0].text + " \"" + args[1].text + "\"",
                                    "\"" + text->text + "\"");
}

// The first part found decides, in the order text, image, slider: an object with both a text and
// an image is judged by its text color. For a slider it is the fill color that counts.
CommandOutcome ColorOf(GameObject& object, const CommandArgs& args) {
    Color color;
    if (const UIText* text = object.GetComponent<UIText>())
        color = text->color;
    else if (const UIImage* image = object.GetComponent<UIImage>())
        color = image->color;
    else if (const UISlider* slider = object.GetComponent<UISlider>())
        color = slider->fillColor;
    else
        return Missing("a UI text, image or slider", args);
    return CompareNumbers("color", args, {color.r, color.g, color.b, color.a});
}

CommandOutcome Slider(GameObject& object, const CommandArgs& args) {
    const UISlider* slider = object.GetComponent<UISlider>();
    if (!slider) return Missing("a slider", args);
    // A list of one number, so the slider's value goes through the same comparison as positions
    // and colors.
    return CompareNumbers("slider", args, {slider->value});
}

CommandOutcome Kinematic(GameObject& object, const CommandArgs& args) {
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    if (!body) return Missing("a rigid body", args);
    return CompareFlag("kinematic", args, body->isKinematic);
}

// Adding a row here is enough to register a command, as AddObjectCommands builds the key, the
// check and the run function from it. The count must agree with the value words in the usage text,
// since nothing compares the two.
std::vector<ObjectExpectation> Expectations() {
    return {
        {"active", "expect active PATH true|false", Values::Flag, 1,
         [](GameObject& o, const CommandArgs& a) { return CompareFlag("active", a, o.ActiveInHierarchy()); }},
        {"text", "expect text PATH \"TEXT\"", Values::Text, 1, Text},
        {"color", "expect color PATH R G B A", Values::Coordinates, 4, ColorOf},
        {"slider", "expect slider PATH VALUE", Values::Coordinates, 1, Slider},
        {"position", "expect position PATH X Y Z", Values::Coordinates, 3,
         [](GameObject& o, const CommandArgs& a) { return CompareVector("position", a, o.Position()); }},
        {"local-position", "expect local-position PATH X Y Z", Values::Coordinates, 3,
         [](GameObject& o, const CommandArgs& a) {
             return CompareVector("local position", a, o.LocalPosition());
         }},
        {"local-euler", "expect local-euler PATH X Y Z", Values::Coordinates, 3,
         [](GameObject& o, const CommandArgs& a) {
             // The one vector compared as angles; positions and scales keep the default of false.
             return CompareVector("local Euler angles", a, o.LocalEulerAngles(), true);
         }},
        {"local-scale", "expect local-scale PATH X Y Z", Values::Coordinates, 3,
         [](GameObject& o, const CommandArgs& a) { return CompareVector("local scale", a, o.LocalScale()); }},
        {"kinematic", "expect kinematic PATH true|false", Values::Flag, 1, Kinematic},
    };
}

// A path that leads to nothing (no live behaviour, no such active object, an absent reference) is
// an object that does not exist; names that nothing registers still refuse the script.
CommandOutcome Exists(ScenarioContext& context, const CommandArgs& args) {
    GameObject* object = nullptr;
    CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], object);
    // Only a refusal is passed on. Any other failure to resolve counts as "does not exist", so
    // `expect exists @Name false` succeeds when the lookup ends that way.
    if (found.GetKind() == CommandOutcome::Kind::Refused) return found;
    // An object waiting to be destroyed already counts as gone. The tests run left to right, so
    // `object` is dereferenced only after a successful lookup that set it.
    const bool exists = found.IsOk() && object && !object->PendingDestroy();
    return CompareFlag("exists", args, exists);
}

}  // namespace

void AddObjectCommands(ScenarioCommands& commands) {
    for (const ObjectExpectation& expectation : Expectations()) {
        // Captures a copy of the row, because the table returned by Expectations() is a temporary
        // that is gone after the loop while the command stays registered.
        auto check = [expectation](ScenarioContext& context, const CommandArgs& args) {
            return CheckValues(expectation, context, args);
        };
        auto run = [evaluate = expectation.evaluate](ScenarioContext& context, const CommandArgs& args) {
            GameObject* object = nullptr;
            CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], object);
            // PATH is resolved anew on each run, and `object` is dereferenced only when that
            // worked; otherwise the resolver's own outcome is returned.
            return found.IsOk() ? evaluate(*object, args) : found;
        };
        commands.Add("expect " + expectation.word, {expectation.usage, check, run});
    }
    // Kept out of the table because the run function above returns early when PATH leads nowhere,
    // which is the very case Exists has to judge. The row serves CheckValues alone, which does not
    // call evaluate, so that can be null.
    const ObjectExpectation exists{"exists", "expect exists PATH true|false", Values::Flag, 1, nullptr};
    commands.Add("expect exists", {exists.usage,
                                   [exists](ScenarioContext& context, const CommandArgs& args) {
                                       return CheckValues(exists, context, args);
                                   },
                                   Exists});
}

}  // namespace kerbside::scenario
