// The autopilot demo: boots the game, goes through the menus as a player would (play, level 1, the
// first bus), drives level 1 by autopilot through real physics to the pick-up stop, parks, waits
// for the passengers, drives to the drop-off stop, parks, and waits for the level-complete screen,
// printing each step. Exit 0 when the level-complete screen is reached.
#pragma once

#include <iosfwd>

#include "physics/Replay.h"
#include "session/GameSession.h"

namespace kerbside {

// With `record`, also notes the frames it ran and the buttons it pressed in which frame.
int RunDemo(GameSession& session, std::ostream& out, Replay* record = nullptr);

}  // namespace kerbside
