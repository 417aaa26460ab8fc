// input KEY down|up, axis NAME VALUE: what the player holds, kept until changed.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"
#include "platform/AxisNames.h"

namespace kerbside::scenario {

namespace {

// The keys a script may hold; a name right after another for the same key is a second spelling.
constexpr std::array<std::pair<std::string_view, Key>, 14> kKeys{{
    {"left shift", Key::LeftShift},
    {"leftshift", Key::LeftShift},
    {"space", Key::Space},
    {"escape", Key::Escape},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"w", Key::W},
    {"a", Key::A},
    {"s", Key::S},
    {"d", Key::D},
    {"c", Key::C},
    {"h", Key::H},
}};

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) return key;
    return std::nullopt;
}

// "left shift, space, ...": each key once, for the refusal of an unknown one.
std::string KeyNames() {
    std::string names;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (i == 0 || kKeys[i].second != kKeys[i - 1].second)
            names.append(names.empty() ? "" : ", ").append(kKeys[i].first);
    return names;
}

bool IsAxis(std::string_view name) {
    return std::find(axis_names::kAll.begin(), axis_names::kAll.end(), name) != axis_names::kAll.end();
}

// "Horizontal", "Vertical", ...: every axis a script may set, for the refusal of an unknown one.
std::string QuotedAxisNames() {
    std::string names;
    for (std::string_view name : axis_names::kAll)
        names.append(names.empty() ? "\"" : ", \"").append(name).append("\"");
    return names;
}

CommandOutcome CheckInput(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, "input KEY down|up");
    if (!count.IsOk()) return count;
    if (!KeyNamed(args[0].text))
        return CommandOutcome::Refused("unknown key \"" + args[0].text + "\" (" + KeyNames() + ")");
    if (args[1].text != "down" && args[1].text != "up")
        return CommandOutcome::Refused("usage: input KEY down|up");
    return CommandOutcome::Ok();
}

CommandOutcome Input(ScenarioContext& context, const CommandArgs& args) {
    context.Engine().MutableInput().SetKey(*KeyNamed(args[0].text), args[1].text == "down");
    return CommandOutcome::Ok();
}

CommandOutcome CheckAxis(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, "axis NAME VALUE");
    if (!count.IsOk()) return count;
    if (!IsAxis(args[0].text))
        return CommandOutcome::Refused("unknown axis \"" + args[0].text + "\" (" + QuotedAxisNames() + ")");
    if (!ArgumentRules::Number(args[1]))
        return CommandOutcome::Refused("axis takes a number, not " + args[1].text);
    return CommandOutcome::Ok();
}

CommandOutcome Axis(ScenarioContext& context, const CommandArgs& args) {
    context.Engine().MutableInput().SetAxis(args[0].text,
                                            static_cast<float>(*ArgumentRules::Number(args[1])));
    return CommandOutcome::Ok();
}

}  // namespace

void AddInputCommands(ScenarioCommands& commands) {
    commands.Add("input", {"input KEY down|up", CheckInput, Input});
    commands.Add("axis", {"axis NAME VALUE", CheckAxis, Axis});
}

}  // namespace kerbside::scenario
