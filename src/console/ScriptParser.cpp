/*
 * Turns script text into command lines that are ready to run, without running any. Each line is
 * split into words, matched to a command and passed to that command's own check, and reading stops
 * at the first line that fails. Lines accepted before the failure stay in the output list, so the
 * outcome has to be looked at before the list is used.
 */
#include "ScriptParser.h"

#include <sstream>

#include "ScenarioContext.h"
#include "ScriptTokenizer.h"

namespace kerbside::scenario {

CommandOutcome ScriptParser::ParseLine(const std::string& line, int number, ScenarioContext& context,
                                       std::vector<ParsedLine>& out) const {
    std::string error;
    auto words = ScriptTokenizer::Split(line, error);
    if (!words) return CommandOutcome::Refused("malformed line: " + error);
    // Blank and comment lines are fine but add no entry, which is why each ParsedLine carries its
    // own line number.
    if (words->empty()) return CommandOutcome::Ok();
    std::size_t keyWords = 0;
    const ScenarioCommand* command = commands_.Find(*words, keyWords);
    if (!command) return CommandOutcome::Refused("unknown command " + (*words)[0].text);
    // Find sets keyWords to the number of leading words that name the command. "store set volume
    // 5" has two, which leaves "volume" and "5" as arguments.
    ParsedLine parsed{number, command,
                      CommandArgs(words->begin() + static_cast<std::ptrdiff_t>(keyWords), words->end())};
    CommandOutcome checked = command->check(context, parsed.args);
    if (checked.IsOk()) out.push_back(std::move(parsed));
    return checked;
}

CommandOutcome ScriptParser::Parse(const std::string& text, ScenarioContext& context,
                                   std::vector<ParsedLine>& out, int& failedLine) const {
    std::istringstream lines(text);
    std::string line;
    // Blank lines and comments count too, so the number is the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A NUL byte is no text a script is written in: a binary file given by mistake, or a damaged one.
        const std::size_t nul = line.find('\0');
        CommandOutcome parsed =
            nul == std::string::npos
                ? ParseLine(line, number, context, out)
                : CommandOutcome::Refused("the line holds a NUL byte at column " + std::to_string(nul + 1));
        if (parsed.IsOk()) continue;
        failedLine = number;
        // A check may fail with another kind of outcome. It is turned into Refused with the same
        // message, so callers get only Ok or Refused from here.
        return parsed.GetKind() == CommandOutcome::Kind::Refused ? parsed
                                                                 : CommandOutcome::Refused(parsed.Message());
    }
    return CommandOutcome::Ok();
}

}  // namespace kerbside::scenario
