// Reads a whole script and checks every line against the command table before anything runs, so a
// malformed line, an unknown command or a name no class registers refuses the script at once.
#pragma once

#include <string>
#include <vector>

#include "CommandOutcome.h"
#include "ParsedLine.h"
#include "ScenarioCommands.h"

namespace kerbside::scenario {

class ScenarioContext;

class ScriptParser {
  public:
    explicit ScriptParser(const ScenarioCommands& commands) : commands_(commands) {}

    // The lines of `text`; on the first line that cannot run, Refused with its number in `failedLine`.
    CommandOutcome Parse(const std::string& text, ScenarioContext& context, std::vector<ParsedLine>& out,
                         int& failedLine) const;

  private:
    CommandOutcome ParseLine(const std::string& line, int number, ScenarioContext& context,
                             std::vector<ParsedLine>& out) const;

    const ScenarioCommands& commands_;
};

}  // namespace kerbside::scenario
