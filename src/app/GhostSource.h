// Where a run's ghost comes from: a replay file named on the command line races in the level it was
// driven in; otherwise the level's best drive. Either is traced when its level starts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "physics/Replay.h"
#include "session/GhostRide.h"

namespace kerbside {

// The replay in a file, or nullopt with `error` naming the file and what is wrong with it.
std::optional<Replay> ReadReplay(const std::string& path, std::string& error);

// A level's best drive so far, where the run keeps the player's drives.
using BestDrives = std::function<std::optional<Replay>(int level)>;

// The ride of a run; null with `error` when --ghost names a file that is not a drive this game plays.
// Without --ghost, a level's best drive (when `bestDrives` is given and has one) races in it.
std::unique_ptr<GhostRide> GhostRideFor(const CommandLine& line, const BestDrives& bestDrives,
                                        std::string& error);

}  // namespace kerbside
