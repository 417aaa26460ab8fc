// One run of a scenario script: a fresh game session on the chosen (or a throw-away) store, the
// whole script checked, then its lines run in order until one fails. Prints failures and `print`
// lines, and under --trace every log line, scene load and button press; returns the exit code
// (0 every line held, 1 a line failed, 2 the script cannot run).
#pragma once

#include <functional>
#include <string>

#include "session/WindowSettings.h"

namespace kerbside {
class GameSession;
}

namespace kerbside::scenario {

struct ScenarioRunOptions {
    std::string scriptPath;
    std::string storePath;  // empty: a fresh store in a temporary folder, removed afterwards
    bool trace = false;
    // Without --headless: the same run in a window, drawn each frame (`screenshot FILE` saves it).
    bool window = false;
    WindowSettings windowSettings;
    // Non-empty: each level the script drives to a result screen is recorded into this replay file,
    // as a level played in the window is.
    std::string recordPath;
    // Called with the session once it is made, before the script runs (a ghost joins it there).
    std::function<void(GameSession&)> sessionMade;
};

class ScenarioRun {
  public:
    explicit ScenarioRun(ScenarioRunOptions options) : options_(std::move(options)) {}
    int Execute();

  private:
    ScenarioRunOptions options_;
};

}  // namespace kerbside::scenario
