// Recorded drives on the command line: the headless demo recorded into a replay file, and a replay
// driven again without a window, its outcome printed as one line and, when verifying, held against
// the outcome the file records.
#pragma once

#include "CommandLine.h"

namespace kerbside {

// The demo's exit code; 2 when the replay cannot be written.
int RunRecordedDemo(const CommandLine& line);
// 0 when the replay reproduced (or, without `verify`, was played through), 1 when it went otherwise,
// 2 when the file is not a replay.
int RunReplayFile(const CommandLine& line, bool verify);
// Prints the fragment that carries the replay file's drive in a link; 2 when it is not a replay.
int PrintShareLink(const CommandLine& line);
// --replay with a window: the drive played in it, the watcher's controls on a bar. Without a
// display, headless as RunReplayFile.
int WatchReplayFile(const CommandLine& line);

}  // namespace kerbside
