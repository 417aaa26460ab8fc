#include "GhostSource.h"

#include <iostream>

#include "GhostTracing.h"
#include "session/ReplayPlayback.h"
#include "session/ReplayShelf.h"

namespace kerbside {

std::optional<Replay> ReadReplay(const std::string& path, std::string& error) {
    std::optional<Replay> replay = ReplayShelf::ReadFile(path, error);
    if (!replay) error = path + ": " + error;
    return replay;
}

// A file's drive is checked at once but traced only when its level starts: by then a browser's
// worker threads, which a traced session's own threads run on, have long been up.
std::unique_ptr<GhostRide> GhostRideFor(const CommandLine& line, const BestDrives& bestDrives,
                                        std::string& error) {
    if (line.ghost.empty())
        return std::make_unique<GhostRide>([bestDrives](int level) -> std::optional<GhostTrack> {
            if (!bestDrives) return std::nullopt;
            std::string unused;
            return TraceGhost(bestDrives(level), unused);
        });
    std::optional<Replay> replay = ReadReplay(line.ghost, error);
    if (!replay) return nullptr;
    if (const std::string refusal = ReplayPlayback::Refusal(*replay); !refusal.empty()) {
        error = line.ghost + ": " + refusal;
        return nullptr;
    }
    std::cerr << "kerbside: racing a level " << replay->level << " drive as a ghost\n";
    return std::make_unique<GhostRide>([replay = std::move(*replay), path = line.ghost](int level) {
        std::string why;
        std::optional<GhostTrack> track = level == replay.level ? TraceGhost(replay, why) : std::nullopt;
        if (track)
            std::cerr << "kerbside: racing the ghost of a level " << level << " drive, "
                      << track->Poses().size() << " steps\n";
        else if (!why.empty())
            std::cerr << "kerbside: --ghost: " << path << ": " << why << "\n";
        return track;
    });
}

}  // namespace kerbside
