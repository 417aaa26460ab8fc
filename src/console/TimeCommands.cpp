// boot, load, wait, frames, random next: starting the game and letting game time pass.
#include <cmath>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

namespace {

// Turns the seconds of `wait` into a number of frames.
constexpr double kFramesPerSecond = 60;
// A script stands for a player's session: a day of game time is far beyond any, and a larger count is a
// typo that would keep the run going for ever.
constexpr double kLongestSeconds = 24 * 60 * 60;
// 86400 seconds at 60 frames each make 5184000, which fits an int. It gives `frames` the same
// upper limit as `wait`.
constexpr int kMostFrames = static_cast<int>(kLongestSeconds * kFramesPerSecond);

// Whether the game has booted is known only during the run, so a second boot is refused here and
// not in the check.
CommandOutcome Boot(ScenarioContext& context, const CommandArgs&) {
    if (context.Booted()) return CommandOutcome::Refused("the game is booted once, at the first boot");
    // Set before the attempt, so a boot that fails still counts as the one boot.
    context.SetBooted();
    if (!context.Session().Boot())
        return CommandOutcome::Expected(
            std::string("the start-up scene ") + GameSession::kStartupScene + " to load",
            "an error (run with --trace to see it)");
    // A loaded scene is not enough: the outcome of this last check is the outcome of the line.
    return context.CheckMissingReference();
}

// Looks the scene up while the script is being read, so a misspelt name stops the run before its
// first line takes effect.
CommandOutcome CheckLoad(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1, "load NAME");
    if (!count.IsOk()) return count;
    if (!context.Engine().MutableScenes().SceneExists(args[0].text))
        return CommandOutcome::Refused("there is no scene named " + args[0].text);
    return CommandOutcome::Ok();
}

CommandOutcome Load(ScenarioContext& context, const CommandArgs& args) {
    // The check cannot test this, because all lines are checked before the first one runs and
    // nothing has booted by then.
    if (!context.Booted()) return CommandOutcome::Refused("load comes after boot");
    // A refused scene ends the run as a scene without a file does, with the reason.
    if (const std::string why = context.Engine().MutableScenes().LoadOrRefuse(args[0].text); !why.empty())
        return CommandOutcome::Refused("scene " + args[0].text + " cannot be loaded: " + why);
    return CommandOutcome::Ok();
}

CommandOutcome CheckWait(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1, "wait SECONDS");
    if (!count.IsOk()) return count;
    auto seconds = ArgumentRules::Number(args[0]);
    if (!seconds || *seconds < 0) return CommandOutcome::Refused("wait takes a number of seconds, 0 or more");
    // Exactly 86400 is still accepted. The limit also keeps the frame count in Wait small enough
    // for the rounding to an integer.
    if (*seconds > kLongestSeconds)
        return CommandOutcome::Refused("wait takes at most " +
                                       std::to_string(static_cast<int>(kLongestSeconds)) +
                                       " seconds (a day of game time), not " + args[0].text);
    return CommandOutcome::Ok();
}

// Rounds to the nearest whole frame: 0.5 seconds give 30 frames, 0.01 gives 0.6 and so one frame,
// and 0.001 gives 0.06 and so none. Several short waits can therefore add up to a different count
// than one long wait. The argument is read without a test because CheckWait has accepted it.
CommandOutcome Wait(ScenarioContext& context, const CommandArgs& args) {
    return context.RunFrames(std::llround(*ArgumentRules::Number(args[0]) * kFramesPerSecond));
}

CommandOutcome CheckFrames(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1, "frames N");
    if (!count.IsOk()) return count;
    auto frames = ArgumentRules::Integer(args[0]);
    if (!frames || *frames < 0) return CommandOutcome::Refused("frames takes a whole number, 0 or more");
    // Integer has already limited the value to an int, so this bound only has to catch counts that
    // are too long for a run.
    if (*frames > kMostFrames)
        return CommandOutcome::Refused("frames takes at most " + std::to_string(kMostFrames) +
                                       " (a day of game time), not " + args[0].text);
    return CommandOutcome::Ok();
}

// Passes the count on as it is; use this where a script needs an exact number of frames, free of
// the rounding in Wait.
CommandOutcome Frames(ScenarioContext& context, const CommandArgs& args) {
    return context.RunFrames(*ArgumentRules::Integer(args[0]));
}

// Needs at least one value and takes at most 1000. Every word is tested here, since RandomNext
// reads each one without a test.
CommandOutcome CheckRandom(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1000, "random next INT...");
    if (!count.IsOk()) return count;
    for (const ScriptWord& word : args)
        if (!ArgumentRules::Integer(word))
            return CommandOutcome::Refused("random next takes integers, not " + word.text);
    return CommandOutcome::Ok();
}

// Queues the values in the order written and draws none itself: `random next 3 1` queues 3 and
// then 1. The line must therefore stand before the step that is to draw them.
CommandOutcome RandomNext(ScenarioContext& context, const CommandArgs& args) {
    for (const ScriptWord& word : args)
        context.Engine().MutableRandom().QueueNext(*ArgumentRules::Integer(word));
    return CommandOutcome::Ok();
}

// The usage text is fixed to "boot", so another command without arguments needs a check of its
// own.
CommandOutcome NoArguments(ScenarioContext&, const CommandArgs& args) {
    return ArgumentRules::Count(args, 0, 0, "boot");
}

}  // namespace

// The first argument of Add holds the words that select the command, so "random next" takes two
// words of the line before its integers begin.
void AddTimeCommands(ScenarioCommands& commands) {
    commands.Add("boot", {"boot", NoArguments, Boot});
    commands.Add("load", {"load NAME", CheckLoad, Load});
    commands.Add("wait", {"wait SECONDS", CheckWait, Wait});
    commands.Add("frames", {"frames N", CheckFrames, Frames});
    commands.Add("random next", {"random next INT...", CheckRandom, RandomNext});
}

}  // namespace kerbside::scenario
