/*
 * Runs a scenario script with the ghost ride chosen on the command line, and returns 2 before
 * starting it when that ghost cannot be used.
 */
#include "ScenarioRunner.h"

#include <iostream>

#include "GhostSource.h"
#include "console/ScenarioRun.h"

namespace kerbside {

int RunScenario(const CommandLine& line) {
    std::string error;
    const std::unique_ptr<GhostRide> ghost = GhostRideFor(line, {}, error);
    if (!ghost) {
        std::cerr << "kerbside: --ghost: " << error << "\n";
        return 2;
    }
    // The callback holds ghost by reference, which works because Execute finishes within this
    // statement.
    return scenario::ScenarioRun({line.script, line.store, line.trace, !line.headless, line.window,
                                  line.record,
                                  [&ghost](GameSession& session) { ghost->JoinSession(session); }})
        .Execute();
}

}  // namespace kerbside
