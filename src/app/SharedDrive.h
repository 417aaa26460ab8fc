// A drive shared by link, opened: the page hands the game the link's fragment with the friend's
// choice (--watch-link or --race-link), and the drive in it becomes a replay file in the run's
// temporary folder that the game then watches (--replay) or races as a ghost (--ghost), the same
// run modes a replay file on the command line starts. A link that holds no drive this game can
// play is told to the player (on the page, and on stderr) and the game starts as usual.
#pragma once

#include "CommandLine.h"

namespace kerbside {

// `line` with its shared drive, if any, turned into a replay file to watch or race.
CommandLine OpenSharedDrive(CommandLine line);

}  // namespace kerbside
