// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/WindowSettings.h"

namespace kerbside {

struct CommandLine {
    bool headless = false;
    bool trace = false;
    bool help = false;
    bool version = false;
    bool demo = false;
    std::string script;
    std::string store;
    std::string record;        // with --demo: the replay file to record the drive into
    std::string replay;        // a replay file to play through
    std::string verifyReplay;  // a replay file to check
    std::string ghost;         // a replay file whose drive rides beside the player's as a ghost
    std::string shareLink;     // a replay file to print as a link's fragment
    std::string watchLink;     // a share link whose drive to watch
    std::string raceLink;      // a share link whose drive to race as a ghost
    WindowSettings window;
    std::vector<std::string> adsOutcomes;  // e.g. "no-fill", "interstitial=error"
};

// The parsed options, or nullopt with `error` set for a bad command line.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace kerbside
