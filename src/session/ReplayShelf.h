// The player's kept drives: for each level the best (the most stars of a completed level, then the
// shortest time) and the last one, as replay files in a folder of the player's own. A file on the
// shelf that is not a replay is passed over with a log line, never trusted; in a browser the folder
// is copied to the page's storage after each keep, as the stored progress is.
#pragma once

#include <optional>
#include <string>

#include "physics/Replay.h"
#include "platform/DebugLog.h"

namespace kerbside {

class ReplayShelf {
  public:
    // `folder` ends with '/'; it is made when a drive is first kept.
    ReplayShelf(std::string folder, DebugLog& log);

    std::optional<Replay> best(int level) const;
    std::optional<Replay> last(int level) const;
    // The drive becomes its level's last, and its best if it beats the best so far. False, with a
    // log line, when it cannot be written.
    bool keep(const Replay& replay);

    // Whether `drive` is better than `than`: completed beats not, then more stars, then less time.
    static bool Beats(const Replay& drive, const Replay& than);
    std::string PathOf(int level, const char* which) const;
    // Writes the replay through a file beside `path`, so that a write cut short leaves what was
    // there. False, with an error line, when it cannot.
    static bool WriteFile(const std::string& path, const Replay& replay, DebugLog& log);
    // The replay in the file at `path`, or nullopt with `why` it is none.
    static std::optional<Replay> ReadFile(const std::string& path, std::string& why);

  private:
    std::optional<Replay> Read(const std::string& path) const;

    std::string folder_;
    DebugLog& log_;
};

}  // namespace kerbside
