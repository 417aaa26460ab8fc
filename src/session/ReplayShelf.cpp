/*
 * Keeps two replay files for each level, the last drive and the best one, and decides which of two
 * drives is better. Keeping a drive reads the present best, writes the drive as the last, writes
 * it again as the best if it wins, and then has the files saved to the browser. Reading treats a
 * missing file as no drive without a word, and logs one that does not parse.
 */
#include "ReplayShelf.h"

#include <filesystem>
#include <fstream>

#include "BrowserStorage.h"
#include "physics/ReplayFile.h"

namespace kerbside {

namespace {

constexpr const char* kCompleted = "LevelComplete";

bool Completed(const Replay& replay) { return replay.outcome.result == kCompleted; }

}  // namespace

ReplayShelf::ReplayShelf(std::string folder, DebugLog& log) : folder_(std::move(folder)), log_(log) {}

std::optional<Replay> ReplayShelf::best(int level) const { return Read(PathOf(level, "best")); }
std::optional<Replay> ReplayShelf::last(int level) const { return Read(PathOf(level, "last")); }

bool ReplayShelf::keep(const Replay& replay) {
    // The error is not looked at here: without the folder the writes below fail, and they report
    // it.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::optional<Replay> best = this->best(replay.level);
    bool kept = WriteFile(PathOf(replay.level, "last"), replay, log_);
    // WriteFile stands before `&& kept`, so the best is still written when writing the last has
    // failed.
    if (!best || Beats(replay, *best)) kept = WriteFile(PathOf(replay.level, "best"), replay, log_) && kept;
    SaveFilesToBrowser();
    return kept;
}

// Stars count only between drives that are alike in completion: completed with 1 star beats not
// completed with 3. An exact tie gives false, so the earlier best stays.
bool ReplayShelf::Beats(const Replay& drive, const Replay& than) {
    if (Completed(drive) != Completed(than)) return Completed(drive);
    if (drive.outcome.stars != than.outcome.stars) return drive.outcome.stars > than.outcome.stars;
    return drive.outcome.seconds < than.outcome.seconds;
}

// Level 3 with "best" gives folder_ + "level-3-best.replay".
std::string ReplayShelf::PathOf(int level, const char* which) const {
    return folder_ + "level-" + std::to_string(level) + "-" + which + ".replay";
}

std::optional<Replay> ReplayShelf::Read(const std::string& path) const {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::string why;
    std::optional<Replay> replay = ReadFile(path, why);
    if (!replay) log_.Debug("replay shelf: " + path + " ignored: " + why);
    return replay;
}

// At most one byte more than a replay can have, so that a device that never ends (/dev/zero) is
// read no further than it takes to refuse it.
std::optional<Replay> ReplayShelf::ReadFile(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read the file";
        return std::nullopt;
    }
    std::string text(ReplayFile::kMostBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early, so gcount gives the true length.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ReplayFile::Parse(text, why);
}

bool ReplayShelf::WriteFile(const std::string& path, const Replay& replay, DebugLog& log) {
    const std::string partial = path + ".partial";
    bool written = false;
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        written = out << ReplayFile::Write(replay) && out.flush();
    }
    std::error_code error;
    if (written) std::filesystem::rename(partial, path, error);
    if (written && !error) return true;
    // A full disk leaves no half-written file behind to be taken for a drive.
    log.Error("replay: cannot write " + path + (error ? ": " + error.message() : ""));
    std::filesystem::remove(partial, error);
    return false;
}

}  // namespace kerbside
