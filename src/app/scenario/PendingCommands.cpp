// Stand-ins for the command groups that come with other parts of the game: the autopilot (`drive-to`)
// and the window (`screenshot`). Each owner replaces its function here with its own file. A script that
// uses a command not yet available is refused before it runs.
#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

namespace {

ScenarioCommand NotAvailableYet(const std::string& key) {
    auto refuse = [key](ScenarioContext&, const CommandArgs&) {
        return CommandOutcome::Refused(key + " is not available yet");
    };
    return {key + " ...", refuse, refuse};
}

}  // namespace

void AddAutopilotCommands(ScenarioCommands& commands) {
    commands.Add("drive-to", NotAvailableYet("drive-to"));
}

// Headless runs draw nothing, so a screenshot there is a no-op that says so under --trace.
void AddWindowCommands(ScenarioCommands& commands) {
    commands.Add("screenshot",
                 {"screenshot FILE",
                  [](ScenarioContext&, const CommandArgs& args) {
                      return ArgumentRules::Count(args, 1, 1, "screenshot FILE");
                  },
                  [](ScenarioContext& context, const CommandArgs& args) {
                      context.TraceLine("screenshot " + args[0].text + ": skipped, headless run");
                      return CommandOutcome::Ok();
                  }});
}

}  // namespace kerbside::scenario
