// expect log|log-error|log-prefix|no-log|log-count and log mark: the game's debug and error lines,
// searched forward from the line the previous log expectation matched.
#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

namespace {

// Shared check of the commands that take one line of text. The argument must have been quoted in
// the script; a bare word is refused even if its text would do.
CommandOutcome CheckQuotedLine(const CommandArgs& args, const std::string& usage) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1, usage);
    if (!count.IsOk()) return count;
    if (!args[0].quoted) return CommandOutcome::Refused("usage: " + usage + " (the line in double quotes)");
    return CommandOutcome::Ok();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

CommandOutcome ExpectForward(ScenarioContext& context, const std::string& what,
                             const std::function<bool(const LogLine&)>& matches) {
    if (context.Log().Advance(matches)) return CommandOutcome::Ok();
    return CommandOutcome::Expected(
        what, "no such line after line " + std::to_string(context.Log().Position()) + " of the log");
}

// The whole text must be equal and the line must not be an error. Lines that do not match are
// skipped, and once a later one matches they lie behind the cursor for the next expectation.
CommandOutcome Log(ScenarioContext& context, const CommandArgs& args) {
    const std::string& text = args[0].text;
    return ExpectForward(context, "debug line " + Quoted(text),
                         [&](const LogLine& line) { return !line.isError && line.text == text; });
}

CommandOutcome LogError(ScenarioContext& context, const CommandArgs& args) {
    const std::string& text = args[0].text;
    return ExpectForward(context, "error line " + Quoted(text),
                         [&](const LogLine& line) { return line.isError && line.text == text; });
}

CommandOutcome LogPrefix(ScenarioContext& context, const CommandArgs& args) {
    const std::string& prefix = args[0].text;
    return ExpectForward(context, "a debug line starting with " + Quoted(prefix), [&](const LogLine& line) {
        // compare() limits the range to the line's length, so a line shorter than the prefix
        // simply differs.
        return !line.isError && line.text.compare(0, prefix.size(), prefix) == 0;
    });
}

CommandOutcome NoLog(ScenarioContext& context, const CommandArgs& args) {
    const std::string& text = args[0].text;
    // Debug and error lines both count here, as isError is not looked at. Only lines from the
    // cursor on are searched, and the cursor stays put, so the next expectation starts from the
    // same place.
    if (!context.Log().FindAfter([&](const LogLine& line) { return line.text == text; }))
        return CommandOutcome::Ok();
    return CommandOutcome::Expected("no line " + Quoted(text), "that line");
}

CommandOutcome CheckLogCount(ScenarioContext&, const CommandArgs& args) {
    const std::string usage = "expect log-count \"LINE\" N";
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, usage);
    if (!count.IsOk()) return count;
    // value_or(-1) lets one comparison reject both a word that is no integer and a negative
    // number. Zero is accepted and demands that the line was not written as a debug line.
    if (!args[0].quoted || ArgumentRules::Integer(args[1]).value_or(-1) < 0)
        return CommandOutcome::Refused("usage: " + usage);
    return CommandOutcome::Ok();
}

CommandOutcome LogCount(ScenarioContext& context, const CommandArgs& args) {
    const std::string& text = args[0].text;
    // The dereference and the cast to an unsigned type both depend on CheckLogCount having refused
    // non-integers and negatives.
    const std::size_t wanted = static_cast<std::size_t>(*ArgumentRules::Integer(args[1]));
    // Counts over the whole log, whatever the cursor's position, so `log mark` does not reset the
    // count.
    const std::size_t heard =
        context.Log().CountAll([&](const LogLine& line) { return !line.isError && line.text == text; });
    if (heard == wanted) return CommandOutcome::Ok();
    return CommandOutcome::Expected(std::to_string(wanted) + " debug lines " + Quoted(text),
                                    std::to_string(heard));
}

CommandOutcome Mark(ScenarioContext& context, const CommandArgs&) {
    context.Log().Mark();
    return CommandOutcome::Ok();
}

ScenarioCommand QuotedLineCommand(const std::string& usage,
                                  std::function<CommandOutcome(ScenarioContext&, const CommandArgs&)> run) {
    // The check captures its own copy of `usage`, because the stored command outlives this call
    // and its parameter.
    return {usage,
            [usage](ScenarioContext&, const CommandArgs& args) { return CheckQuotedLine(args, usage); },
            std::move(run)};
}

}  // namespace

void AddLogCommands(ScenarioCommands& commands) {
    commands.Add("expect log", QuotedLineCommand("expect log \"LINE\"", Log));
    commands.Add("expect log-error", QuotedLineCommand("expect log-error \"LINE\"", LogError));
    commands.Add("expect log-prefix", QuotedLineCommand("expect log-prefix \"TEXT\"", LogPrefix));
    commands.Add("expect no-log", QuotedLineCommand("expect no-log \"LINE\"", NoLog));
    commands.Add("expect log-count", {"expect log-count \"LINE\" N", CheckLogCount, LogCount});
    commands.Add("log mark", {"log mark",
                              [](ScenarioContext&, const CommandArgs& args) {
                                  return ArgumentRules::Count(args, 0, 0, "log mark");
                              },
                              Mark});
}

}  // namespace kerbside::scenario
