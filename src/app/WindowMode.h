// The game in a window, as a player plays it: real time, capped at 60 frames a second, on the
// player's store, from the start-up scene until the window is closed.
#pragma once

#include <optional>

#include "CommandLine.h"
#include "physics/Replay.h"
#include "session/GameSession.h"

namespace kerbside {

// The exit code, or nullopt when no window can be opened (no display): the caller runs headless.
// With `watched`, the window plays that drive instead of the game, until the watcher leaves.
std::optional<int> RunWindow(const CommandLine& line, const SessionOptions& options,
                             std::optional<Replay> watched = std::nullopt);

}  // namespace kerbside
