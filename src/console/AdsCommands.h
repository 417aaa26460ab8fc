// What the ads and consent command groups share: the local ads SDK of the run, raising what a command
// set off before the next line (so its log lines can be expected at once), and commands whose check and
// run read their arguments the same way.
#pragma once

#include <functional>
#include <string>

#include "ScenarioCommands.h"
#include "ScenarioContext.h"
#include "adsim/LocalMobileAds.h"

namespace kerbside::scenario {

inline adsim::LocalMobileAds& LocalAds(ScenarioContext& context) { return context.Session().Ads(); }

// The SDK raises, on its own thread, what the command set off, and the console waits for it.
inline CommandOutcome RaisedAtOnce(ScenarioContext& context) {
    LocalAds(context).Flush();
    return context.CheckMissingReference();
}

// A command whose arguments are read the same way by its check and its run.
template <class Parsed>
ScenarioCommand ParsedCommand(std::string usage,
                              std::function<CommandOutcome(const CommandArgs&, Parsed&)> parse,
                              std::function<CommandOutcome(ScenarioContext&, const Parsed&)> run) {
    std::function<CommandOutcome(ScenarioContext&, const CommandArgs&)> check =
        [parse](ScenarioContext&, const CommandArgs& args) {
            Parsed parsed;
            return parse(args, parsed);
        };
    std::function<CommandOutcome(ScenarioContext&, const CommandArgs&)> act =
        [parse, run](ScenarioContext& context, const CommandArgs& args) {
            Parsed parsed;
            CommandOutcome outcome = parse(args, parsed);
            return outcome.IsOk() ? run(context, parsed) : outcome;
        };
    return {std::move(usage), check, act};
}

struct NoArgs {};

}  // namespace kerbside::scenario
