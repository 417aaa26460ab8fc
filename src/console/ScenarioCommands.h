// The table of script commands. A command is found by its key: one word (`wait`) or two
// (`expect scene`, `store set`); the two-word key is tried first. Each command checks its arguments
// before the script runs (so a malformed line refuses the script before anything happens) and then
// runs when its line comes.
//
// Command groups register themselves through the Add...Commands functions of CommandGroups.h;
// ScenarioCommands::Standard() is the one place that calls them all.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CommandOutcome.h"
#include "ScriptWord.h"

namespace kerbside::scenario {

class ScenarioContext;

using CommandArgs = std::vector<ScriptWord>;

struct ScenarioCommand {
    std::string usage;  // "wait SECONDS": shown when a line does not fit
    // Before the script runs: Ok or Refused. Must not change the game.
    std::function<CommandOutcome(ScenarioContext&, const CommandArgs&)> check;
    std::function<CommandOutcome(ScenarioContext&, const CommandArgs&)> run;
};

class ScenarioCommands {
  public:
    // Every command of the console.
    static ScenarioCommands Standard();

    // A key may be registered once; a second registration is a programming error (it throws).
    void Add(const std::string& key, ScenarioCommand command);
    // The command the line's words name, and how many of them its key took; null for an unknown command.
    const ScenarioCommand* Find(const std::vector<ScriptWord>& words, std::size_t& keyWords) const;
    const std::map<std::string, ScenarioCommand>& All() const { return commands_; }

  private:
    std::map<std::string, ScenarioCommand> commands_;
};

}  // namespace kerbside::scenario
