// A recorded drive's ghost: the replay driven again headless, on the path that verifies replays,
// with the player's bus's pose taken after every step it is driven in the drive's last level
// scene (a level retried shows its last try). Tracing costs about as long as verifying, a small
// fraction of a second for a level, once, when its level starts; riding then costs a pose
// look-up a step. It runs inside whatever session is live, which it leaves as it found it.
#pragma once

#include <optional>
#include <string>

#include "physics/GhostTrack.h"
#include "physics/Replay.h"

namespace kerbside {

// The ghost of `replay`, or nullopt with `error` saying why there is none (no replay, one this game
// cannot drive, or one whose drive no longer goes as recorded).
std::optional<GhostTrack> TraceGhost(const std::optional<Replay>& replay, std::string& error);

}  // namespace kerbside
