// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kerbside {

struct CommandLine {
    bool headless = false;
    bool trace = false;
    bool help = false;
    bool version = false;
    bool demo = false;
    bool gles = false;
    std::string script;
    std::string store;
    std::string screenshotDir;
    std::vector<std::string> adsOutcomes;  // e.g. "no-fill", "interstitial=error"
};

// The parsed options, or nullopt with `error` set for a bad command line.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace kerbside
