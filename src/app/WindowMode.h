// The game in a window, as a player plays it: real time, capped at 60 frames a second, on the
// player's store, from the start-up scene until the window is closed.
#pragma once

#include <optional>

#include "CommandLine.h"
#include "session/GameSession.h"

namespace kerbside {

// The exit code, or nullopt when no window can be opened (no display): the caller runs headless.
std::optional<int> RunWindow(const CommandLine& line, const SessionOptions& options);

}  // namespace kerbside
