// The scenario console: `kerbside --headless --script FILE [--store PATH] [--trace]` plays a script
// against the game and returns the process's exit code (0 held, 1 failed, 2 cannot run).
#pragma once

#include "CommandLine.h"

namespace kerbside {

int RunScenario(const CommandLine& line);

}  // namespace kerbside
