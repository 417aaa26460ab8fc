// screenshot FILE: saves the window's frame as a PNG. Headless runs draw nothing, so there it is a
// no-op that says so under --trace.
#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

namespace {

// Depends on the session's capture rather than its synthetic events, so it traces its own skip
// line instead of going through WindowOf.
CommandOutcome Screenshot(ScenarioContext& context, const CommandArgs& args) {
    FrameCapture* capture = context.Session().Capture();
    if (!capture) {
        context.TraceLine("screenshot " + args[0].text + ": skipped, headless run");
        return CommandOutcome::Ok();
    }
    std::string error;
    // A failed save is reported as an unmet expectation, with the reason SavePng left in error
    // standing as what happened instead.
    if (!capture->SavePng(args[0].text, error))
        return CommandOutcome::Expected("the screenshot " + args[0].text + " to be saved", error);
    context.TraceLine("screenshot " + args[0].text);
    return CommandOutcome::Ok();
}

}  // namespace

void AddWindowCommands(ScenarioCommands& commands) {
    commands.Add("screenshot", {"screenshot FILE",
                                [](ScenarioContext&, const CommandArgs& args) {
                                    return ArgumentRules::Count(args, 1, 1, "screenshot FILE");
                                },
                                Screenshot});
}

}  // namespace kerbside::scenario
