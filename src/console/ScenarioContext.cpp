/*
 * Holds the state that the commands of one run share, and advances the game for them. The session,
 * watch and output are borrowed and must outlive it.
 */
#include "ScenarioContext.h"

namespace kerbside::scenario {

ScenarioContext::ScenarioContext(GameSession& session, LogWatch& watch, ScenarioOutput& output, bool trace)
    : session_(session),
      watch_(watch),
      output_(output),
      trace_(trace),
      paths_(session.Engine().Graph(), session.Classes()),
      cursor_(session.Log()) {}

void ScenarioContext::TraceLine(const std::string& text) {
    if (trace_) output_.Line(text);
}

// The recording takes in a frame before the check, so the frame that fails is still recorded. A
// count of zero or less returns Ok without checking.
CommandOutcome ScenarioContext::RunFrames(std::int64_t count) {
    for (std::int64_t frame = 0; frame < count; ++frame) {
        Engine().RunFrame(kFrameTicks60);
        if (recording_) recording_->AfterFrame();
        CommandOutcome missing = CheckMissingReference();
        if (!missing.IsOk()) return missing;
    }
    return CommandOutcome::Ok();
}

CommandOutcome ScenarioContext::CheckMissingReference() {
    if (auto line = watch_.TakeMissingReference())
        return CommandOutcome::Expected("no use of a missing reference", "error line \"" + *line + "\"");
    return CommandOutcome::Ok();
}

}  // namespace kerbside::scenario
