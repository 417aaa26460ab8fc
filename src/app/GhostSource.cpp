#include "GhostSource.h"

#include <fstream>
#include <iostream>

#include "GhostTracing.h"
#include "physics/ReplayFile.h"

namespace kerbside {

namespace {

// The best drive the player has made of `level`, kept in the player's folder: the one place a
// level's own best drive enters as its ghost, answered by the player's shelf of drives.
std::optional<Replay> BestDriveOf(int /*level*/) { return std::nullopt; }

}  // namespace

// At most one byte more than a replay can have, so that a device that never ends (/dev/zero) is
// read no further than it takes to refuse it.
std::optional<Replay> ReadReplay(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text(ReplayFile::kMostBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::optional<Replay> replay = ReplayFile::Parse(text, error);
    if (!replay) error = path + ": " + error;
    return replay;
}

std::unique_ptr<GhostRide> GhostRideFor(const CommandLine& line, std::string& error) {
    if (line.ghost.empty())
        return std::make_unique<GhostRide>([](int level) {
            std::string unused;
            return TraceGhost(BestDriveOf(level), unused);
        });
    const std::optional<Replay> replay = ReadReplay(line.ghost, error);
    if (!replay) return nullptr;
    std::optional<GhostTrack> track = TraceGhost(replay, error);
    if (!track) {
        error = line.ghost + ": " + error;
        return nullptr;
    }
    std::cerr << "kerbside: racing the ghost of a level " << track->Level() << " drive, "
              << track->Poses().size() << " steps\n";
    return std::make_unique<GhostRide>([track = std::move(*track)](int) { return track; });
}

}  // namespace kerbside
