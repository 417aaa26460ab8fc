// One script line that names a command, checked and ready to run.
#pragma once

#include "ScenarioCommands.h"

namespace kerbside::scenario {

struct ParsedLine {
    int number = 0;  // from 1
    const ScenarioCommand* command = nullptr;
    CommandArgs args;
};

}  // namespace kerbside::scenario
