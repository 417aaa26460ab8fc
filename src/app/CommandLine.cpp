#include "CommandLine.h"

namespace kerbside {

namespace {

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& out, std::string& error) {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = args[i] + " needs a value";
        return false;
    }
    out = args[++i];
    return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--trace") {
            line.trace = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--demo") {
            line.demo = true;
        } else if (arg == "--gles") {
            line.gles = true;
        } else if (arg == "--script") {
            if (!TakeValue(args, i, line.script, error)) return std::nullopt;
        } else if (arg == "--store") {
            if (!TakeValue(args, i, line.store, error)) return std::nullopt;
        } else if (arg == "--screenshot-dir") {
            if (!TakeValue(args, i, line.screenshotDir, error)) return std::nullopt;
        } else if (arg == "--ads") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            line.adsOutcomes.push_back(value);
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return line;
}

std::string UsageText() {
    return "usage: kerbside [--headless] [--script FILE] [--store PATH] [--trace] [--demo] [--gles]\n"
           "                [--ads OUTCOME] [--screenshot-dir DIR] [--help] [--version]\n"
           "  --headless         run without a window, frames of exactly 1/60 s\n"
           "  --script FILE      run a scenario script and exit 0 when every expectation held\n"
           "  --store PATH       use this stored-settings database (default: the player's folder;\n"
           "                     with --script, a fresh temporary store)\n"
           "  --trace            print every log line, scene load and button press as it happens\n"
           "  --demo             the autopilot plays level 1 from boot to the level-complete screen\n"
           "  --gles             draw through OpenGL ES 3.0 instead of OpenGL 3.3 core\n"
           "  --ads OUTCOME      how ad loads end: fill, no-fill, error (or KIND=OUTCOME)\n"
           "  --screenshot-dir DIR  save the first settled frame of every scene there\n";
}

}  // namespace kerbside
