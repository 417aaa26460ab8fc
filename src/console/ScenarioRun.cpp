#include "ScenarioRun.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "LogWatch.h"
#include "ScenarioContext.h"
#include "ScenarioOutput.h"
#include "ScratchFolder.h"
#include "ScriptParser.h"
#include "session/LevelRecorder.h"
#include "session/ReplayShelf.h"
#include "session/SessionWindow.h"
#include "session/WatchLastDrive.h"

namespace kerbside::scenario {

namespace {

// Scripts are short text files; a folder reads as empty and a device never ends, so both are refused.
constexpr std::uintmax_t kLargestScript = 1u << 20;

// The line of `path` that holds its byte at `offset`, counted from 1.
int LineAt(const std::string& path, std::uintmax_t offset) {
    std::ifstream in(path, std::ios::binary);
    int line = 1;
    char byte = 0;
    for (std::uintmax_t read = 0; read < offset && in.get(byte); ++read) line += byte == '\n';
    return line;
}

// The script's text, or why it cannot be read and the line that says where (0 for the whole file).
std::string ReadScript(const std::string& path, std::string& text, int& line) {
    line = 0;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return "cannot read the script: " + error.message();
    if (!std::filesystem::is_regular_file(status)) return "cannot read the script: it is not a regular file";
    if (std::filesystem::file_size(path, error) > kLargestScript) {
        line = LineAt(path, kLargestScript);
        return "cannot read the script: it is larger than " + std::to_string(kLargestScript) +
               " bytes, and this line goes past that";
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the script";
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    // Editors on some systems begin a UTF-8 file with a byte-order mark; it is not part of the text.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return {};
}

CommandOutcome RunLine(ScenarioContext& context, const ParsedLine& line) {
    try {
        return line.command->run(context, line.args);
    } catch (const std::exception& e) {
        return CommandOutcome::Failed(std::string("the line stopped on an error: ") + e.what());
    }
}

}  // namespace

int ScenarioRun::Execute() {
    ScenarioOutput output;
    std::string text;
    int unreadableLine = 0;
    if (const std::string unreadable = ReadScript(options_.scriptPath, text, unreadableLine);
        !unreadable.empty()) {
        output.Line(options_.scriptPath + ":" + std::to_string(unreadableLine) + ": " + unreadable);
        return 2;
    }
    // Declared before the session, so both outlive every log line and scene load it reports.
    ScratchFolder scratch;
    LogWatch watch(output, options_.trace);
    SessionOptions session;
    session.storePath = options_.storePath;
    if (session.storePath.empty()) {
        if (scratch.Path().empty()) {
            output.Line(options_.scriptPath + ":0: cannot make a temporary folder for the store");
            return 2;
        }
        session.storePath = scratch.Path() + "/progress.db";
    }
    session.headless = true;
    session.echoLog = false;
    auto game = std::make_unique<GameSession>(session);
    watch.Listen(game->Log());
    if (options_.sessionMade) options_.sessionMade(*game);
    // After the session, so it closes first; without a display the script runs headless.
    std::unique_ptr<SessionWindow> window;
    if (options_.window) {
        std::string error;
        window = SessionWindow::Open(*game, options_.windowSettings, error);
        if (!window) output.Line(options_.scriptPath + ":0: no window (" + error + "); running headless");
    }
    const bool trace = options_.trace;
    game->Engine().SetSceneLoadedListener([&output, trace](const std::string& name) {
        if (trace) output.Line("scene " + name);
    });

    // Recorded as in the window, WATCH REPLAY included.
    std::unique_ptr<LevelRecorder> recorder;
    std::unique_ptr<WatchLastDrive> watchLast;
    if (!options_.recordPath.empty() && game->Physics()) {
        recorder = std::make_unique<LevelRecorder>(
            game->Engine(), *game->Physics(), [this, &game, &watchLast](const Replay& replay) {
                watchLast->Finished(replay);
                ReplayShelf::WriteFile(options_.recordPath, replay, game->Log());
            });
        watchLast = std::make_unique<WatchLastDrive>(*game, *recorder);
    }

    ScenarioContext context(*game, watch, output, options_.trace);
    const ScenarioCommands commands = ScenarioCommands::Standard();
    std::vector<ParsedLine> lines;
    int failedLine = 0;
    CommandOutcome parsed = ScriptParser(commands).Parse(text, context, lines, failedLine);
    if (!parsed.IsOk()) {
        output.Line(options_.scriptPath + ":" + std::to_string(failedLine) + ": " + parsed.Message());
        return parsed.ExitCode();
    }
    for (const ParsedLine& line : lines) {
        CommandOutcome outcome = RunLine(context, line);
        if (outcome.IsOk()) continue;
        output.Line(options_.scriptPath + ":" + std::to_string(line.number) + ": " + outcome.Message());
        return outcome.ExitCode();
    }
    return 0;
}

}  // namespace kerbside::scenario
