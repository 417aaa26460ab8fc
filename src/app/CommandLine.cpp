/*
 * Turns the program's arguments into a CommandLine, or into nullopt with a message in `error`.
 * ParseCommandLine walks the list once: a flag sets its field, an option with a value takes the
 * next argument through TakeValue, and sizes, dpi and insets then go through a parser that checks
 * digits and range. Rules about combinations run after the walk, when every option is known, so
 * the order of the options does not matter to them. The usage text is kept by hand beside the
 * parser.
 */
#include "CommandLine.h"

#include <string>

namespace kerbside {

namespace {

// Takes the argument after the option at `i` and moves `i` onto it, so that the caller's loop
// steps past both: with {"--dpi", "440"} `i` goes from 0 to 1 and the loop goes on at 2. The value
// is taken as it stands, even when it starts with dashes. On failure `i` and `out` are unchanged.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& out, std::string& error) {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = args[i] + " needs a value";
        return false;
    }
    out = args[++i];
    return true;
}

// The error message is built from these limits too. A largest side of six digits would also need
// the length check in ParseSize raised.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;

// "2400x1080": two whole numbers of pixels within the sides a window can have, nothing around them.
bool ParseSize(const std::string& text, WindowSettings& window) {
    // Splits at the first 'x'; a second one stays in the height and fails the digit check. "x1080"
    // and "2400x" fail here, so neither side is empty below.
    const std::size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    const std::string width = text.substr(0, x), height = text.substr(x + 1);
    for (const std::string* side : {&width, &height}) {
        // The length is checked before std::stoi, which throws on a number too big for int; five
        // digits make 99999 at most. Leading zeros pass: "00064" is 64.
        if (side->size() > 5 || side->find_first_not_of("0123456789") != std::string::npos) return false;
        const int value = std::stoi(*side);
        if (value < kSmallestSide || value > kLargestSide) return false;
    }
    // Written only once both sides have passed, so a refused size leaves the window's settings as
    // they were.
    window.width = std::stoi(width);
    window.height = std::stoi(height);
    return true;
}

constexpr int kLeastDpi = 50;
constexpr int kMostDpi = 1000;

// "440": a whole number of pixels per inch that a screen can have.
std::optional<float> ParseDpi(const std::string& text) {
    // The empty text needs its own test: the digit search finds nothing wrong in it, and std::stoi
    // would throw. A sign, a space or a decimal point is refused as a non-digit.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < kLeastDpi || value > kMostDpi) return std::nullopt;
    return static_cast<float>(value);
}

// There is no lower constant: digits alone cannot be negative, and 0 is a valid inset.
constexpr int kMostInset = 1000;

// "47,0,47,0": four whole numbers of window pixels (left, top, right, bottom), as a notched phone in
// landscape keeps clear.
std::optional<ScreenInsets> ParseInsets(const std::string& text) {
    float sides[4] = {};
    std::size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three sides end at a comma, the last at the end of the text. In "47,0,47,0"
        // the sides start at 0, 3, 5 and 8. With three numbers a comma is missing and the parse
        // fails; a fifth number leaves a comma inside the last side, which fails the digit check.
        const std::size_t comma = i < 3 ? text.find(',', from) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        const std::string side = text.substr(from, comma - from);
        if (side.empty() || side.size() > 4 || side.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const int value = std::stoi(side);
        if (value > kMostInset) return std::nullopt;
        sides[i] = static_cast<float>(value);
        // After the last side this points past the end of the text, but the loop is over and it is
        // not read again.
        from = comma + 1;
    }
    return ScreenInsets{sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace

// `args` must not hold the program's name, since the first entry is already read as an option. The
// walk stops at the first bad argument, and every nullopt comes with a message; on success `error`
// is left alone. Given twice, an option keeps its last value, except --ads, which collects them.
// --help and --version do not end the walk, so a mistake after them still fails.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Refers to the option itself, and still does after TakeValue has moved `i` to the value.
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
            line.window.gles = true;
        } else if (arg == "--layout-check") {
            line.window.layoutCheck = true;
        } else if (arg == "--overdraw") {
            line.window.overdraw = true;
        } else if (arg == "--fullscreen") {
            line.window.fullscreen = true;
        } else if (arg == "--size") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            if (!ParseSize(value, line.window)) {
                error = "--size takes WIDTHxHEIGHT in pixels (" + std::to_string(kSmallestSide) + " to " +
                        std::to_string(kLargestSide) + " each), not " + value;
                return std::nullopt;
            }
        } else if (arg == "--dpi") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            // The field is set before the check, which is harmless: on failure the whole `line` is
            // dropped.
            line.window.dotsPerInch = ParseDpi(value);
            if (!line.window.dotsPerInch) {
                error = "--dpi takes the screen's pixels per inch (" + std::to_string(kLeastDpi) + " to " +
                        std::to_string(kMostDpi) + "), not " + value;
                return std::nullopt;
            }
        } else if (arg == "--safe-insets") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            line.window.safeInsets = ParseInsets(value);
            if (!line.window.safeInsets) {
                error = "--safe-insets takes LEFT,TOP,RIGHT,BOTTOM in window pixels (0 to " +
                        std::to_string(kMostInset) + " each), not " + value;
                return std::nullopt;
            }
        } else if (arg == "--script") {
            // Paths and links go straight into their fields, neither opened nor checked here. As
            // TakeValue refuses empty values, an option that was given cannot look absent to the
            // empty() tests below.
            if (!TakeValue(args, i, line.script, error)) return std::nullopt;
        } else if (arg == "--record") {
            if (!TakeValue(args, i, line.record, error)) return std::nullopt;
        } else if (arg == "--replay") {
            if (!TakeValue(args, i, line.replay, error)) return std::nullopt;
        } else if (arg == "--verify-replay") {
            if (!TakeValue(args, i, line.verifyReplay, error)) return std::nullopt;
        } else if (arg == "--ghost") {
            if (!TakeValue(args, i, line.ghost, error)) return std::nullopt;
        } else if (arg == "--share-link") {
            if (!TakeValue(args, i, line.shareLink, error)) return std::nullopt;
        } else if (arg == "--watch-link") {
            if (!TakeValue(args, i, line.watchLink, error)) return std::nullopt;
        } else if (arg == "--race-link") {
            if (!TakeValue(args, i, line.raceLink, error)) return std::nullopt;
        } else if (arg == "--store") {
            if (!TakeValue(args, i, line.store, error)) return std::nullopt;
        } else if (arg == "--screenshot-dir") {
            if (!TakeValue(args, i, line.window.screenshotDir, error)) return std::nullopt;
        } else if (arg == "--ads") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            // The outcome's text is kept unparsed and in the order given, so a mistake in it is
            // not noticed here.
            line.adsOutcomes.push_back(value);
        } else {
            // A stray value also ends here, such as a file name with no option before it.
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Only a headless run with neither demo nor script is refused: "--record f --headless" fails,
    // while "--record f" alone, or with --demo added, passes. A replay does not count as something
    // to record.
    if (!line.record.empty() && !line.demo && line.headless && line.script.empty()) {
        error =
            "--record records the demo's drive, a script's or the window's levels: give --demo or --script "
            "with it, or leave out --headless";
        return std::nullopt;
    }
    // The demo and the headless minute have no ride for a ghost; a ghost silently left out would
    // look like one that drives nowhere.
    if (!line.ghost.empty() && (line.demo || (line.headless && line.script.empty())) && line.replay.empty() &&
        line.verifyReplay.empty()) {
        // With both --demo and --headless given, the message names --demo.
        error = "--ghost races in a window, a --script or a --replay/--verify-replay run, not with " +
                std::string(line.demo ? "--demo" : "--headless alone");
        return std::nullopt;
    }
    return line;
}

// The literals join into one string, so each printed line needs its own \n; the --size entry spans
// two literals and prints as one line. Defaults such as 1280x720 are written out here, not read
// from the settings, so a changed default or a new option must be entered by hand.
std::string UsageText() {
    return "usage: kerbside [--headless] [--script FILE] [--store PATH] [--trace] [--demo] [--gles]\n"
           "                [--size WxH] [--dpi N] [--safe-insets L,T,R,B] [--fullscreen] [--ads OUTCOME]\n"
           "                [--screenshot-dir DIR] [--layout-check] [--overdraw]\n"
           "                [--record FILE] [--replay FILE] [--verify-replay FILE] [--ghost FILE]\n"
           "                [--share-link FILE] [--watch-link LINK] [--race-link LINK] [--help] [--version]\n"
           "  --headless         run without a window, frames of exactly 1/60 s\n"
           "  --script FILE      run a scenario script and exit 0 when every expectation held\n"
           "  --store PATH       use this stored-settings database (default: the player's folder;\n"
           "                     with --script, a fresh temporary store)\n"
           "  --trace            print every log line, scene load and button press as it happens\n"
           "  --demo             the autopilot plays level 1 from boot to the level-complete screen\n"
           "  --record FILE      record the demo's drive (with --demo), or each level played in the\n"
           "                     window or driven by a --script, into a replay file\n"
           "  --replay FILE      play a replay file in a window (pause, 4x, camera on its bar), or\n"
           "                     with --headless drive it again and print how it ended\n"
           "  --verify-replay FILE  drive a replay again and print how it ended: exit 0 when that is\n"
           "                     what it records, 1 when not, 2 when the file is not a replay\n"
           "  --ghost FILE       race a replay file's drive: its bus drives beside yours, see-through,\n"
           "                     touching nothing (in a window, a --script or a --replay/--verify-replay)\n"
           "  --share-link FILE  print a replay file's drive as a link's fragment (#drive=...) that\n"
           "                     opens in the browser build to be watched or raced\n"
           "  --watch-link LINK  watch the drive a share link (or its fragment) carries\n"
           "  --race-link LINK   race the drive a share link carries as a ghost; a bad link is told\n"
           "                     and the game starts as usual\n"
           "  --gles             draw through OpenGL ES 3.0 instead of OpenGL 3.3 core\n"
           "  --size WxH         the window's size at start in pixels (default 1280x720; 1080x2400 is "
           "portrait)\n"
           "  --dpi N            lay the controls out for a screen of N pixels per inch (default: the\n"
           "                     display's own), e.g. --size 2400x1080 --dpi 400 for a phone\n"
           "  --safe-insets L,T,R,B  keep that many window pixels clear at each side, in place of what\n"
           "                     the platform reports, e.g. 47,0,47,0 for a notched phone in landscape\n"
           "  --fullscreen       start fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --ads OUTCOME      how ad loads end: fill, no-fill, error (or KIND=OUTCOME)\n"
           "  --screenshot-dir DIR  save the first settled frame of every scene there\n"
           "  --layout-check     with --screenshot-dir: check each saved frame's layout (text fits its box,\n"
           "                     everything on screen and in the safe area, buttons clear of the banner,\n"
           "                     every control a thumb's size each way: 9 mm at a desktop's dpi, 48 dp\n"
           "                     at a phone's, else 48 window pixels) and write each broken rule as an\n"
           "                     error line starting \"layout:\"\n"
           "  --overdraw         start in the overdraw view (F4 toggles it): the 3D view's fragments\n"
           "                     per pixel, dark red 1, red 8, yellow 16, white 32 and more\n";
}

}  // namespace kerbside
