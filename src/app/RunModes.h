// The ways the game runs: a scenario script, the headless game or demo, the window.
#pragma once

#include "CommandLine.h"

namespace kerbside {

int RunMode(const CommandLine& line);

}  // namespace kerbside
