/*
 * Turns a link's drive into a replay file and sets the option that plays it. Both link options are
 * cleared first, so a refused link leaves an ordinary command line.
 */
#include "SharedDrive.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "physics/ReplayFile.h"
#include "physics/ReplayLink.h"
#include "session/ReplayPlayback.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

namespace {

#ifdef __EMSCRIPTEN__
EM_JS(void, TellPageLinkRefused, (const char* why), {
    if (Module["onKerbsideLinkRefused"]) Module["onKerbsideLinkRefused"](UTF8ToString(why));
});
#else
// Outside the browser there is no page to tell; stderr alone carries the reason.
void TellPageLinkRefused(const char*) {}
#endif

void Refuse(const std::string& why) {
    std::cerr << "kerbside: the shared drive cannot be played: " << why << "; the game starts as usual\n";
    TellPageLinkRefused(why.c_str());
}

// Where the drive waits for the run mode that plays it; empty when it cannot be written.
std::string WriteSharedReplay(const Replay& replay) {
    // With the error code, a missing temporary folder does not throw; the path falls back to the
    // current folder.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored);
    const std::string path =
        (folder.empty() ? std::filesystem::path(".") : folder) / "kerbside-shared.replay";
    // The name is fixed, so each shared drive replaces the last. The flush brings out write errors
    // that buffering would hide.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return (out << ReplayFile::Write(replay)) && out.flush() ? path : "";
}

}  // namespace

CommandLine OpenSharedDrive(CommandLine line) {
    // When both links are given, watching wins and the race link is dropped.
    const bool watch = !line.watchLink.empty();
    const std::string link = watch ? line.watchLink : line.raceLink;
    line.watchLink.clear();
    line.raceLink.clear();
    if (link.empty()) return line;
    std::string error;
    const std::optional<Replay> replay = ReplayLink::Decode(link, error);
    // A decoded drive must also be playable here; an empty refusal clears the way.
    if (replay) error = ReplayPlayback::Refusal(*replay);
    if (!error.empty()) {
        Refuse(error);
        return line;
    }
    const std::string path = WriteSharedReplay(*replay);
    if (path.empty()) {
        Refuse("there is no room to keep the drive");
        return line;
    }
    // The one place a shared drive joins the run modes: watching plays it as a replay file does.
    (watch ? line.replay : line.ghost) = path;
    if (watch) std::cerr << "kerbside: watching a shared drive of level " << replay->level << "\n";
    return line;
}

}  // namespace kerbside
