#include "ScenarioRunner.h"

#include "console/ScenarioRun.h"

namespace kerbside {

int RunScenario(const CommandLine& line) {
    return scenario::ScenarioRun(
               {line.script, line.store, line.trace, !line.headless, line.window, line.record})
        .Execute();
}

}  // namespace kerbside
