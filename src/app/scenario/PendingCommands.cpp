// Stand-ins for the command groups that come with other parts of the game: the window (`screenshot`).
// Its owner replaces its function here with its own file. (`drive-to` lives in DriveCommand.cpp.)
#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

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
