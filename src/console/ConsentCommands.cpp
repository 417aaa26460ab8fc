// consent ... and expect consent ...: what the local SDK's consent facility reports and what the
// player does with the consent form. Setting commands may come before boot, so they decide what the
// consent flow meets at launch.
#include "AdsCommands.h"
#include "ArgumentRules.h"
#include "CommandGroups.h"

namespace kerbside::scenario {

namespace {

using adsim::LocalConsentInformation;

// The first lambda serves the check and is called again just before the run, so the second one
// only ever sees a status from 0 to 3 and can cast it without testing it again.
ScenarioCommand Status() {
    const std::string usage = "consent status 0|1|2|3";
    return ParsedCommand<int>(
        usage,
        [usage](const CommandArgs& args, int& status) {
            // The count is tested first, so args[0] is not read from an empty list. A wrong count
            // and a word that is no integer both end as an empty value and share the refusal
            // below.
            auto value = args.size() == 1 ? ArgumentRules::Integer(args[0]) : std::nullopt;
            if (!value || *value < 0 || *value > 3) return CommandOutcome::Refused("usage: " + usage);
            status = *value;
            return CommandOutcome::Ok();
        },
        [](ScenarioContext& context, const int& status) {
            LocalAds(context).ConsentControls().ForceStatus(static_cast<ads::ConsentStatus>(status));
            return CommandOutcome::Ok();
        });
}

ScenarioCommand FormAvailable() {
    const std::string usage = "consent form-available true|false";
    return ParsedCommand<bool>(
        usage,
        [usage](const CommandArgs& args, bool& available) {
            auto flag = args.size() == 1 ? ArgumentRules::Flag(args[0]) : std::nullopt;
            // Tests whether a flag was read, not what it says: false is a valid argument and
            // passes.
            if (!flag) return CommandOutcome::Refused("usage: " + usage);
            available = *flag;
            return CommandOutcome::Ok();
        },
        [](ScenarioContext& context, const bool& available) {
            LocalAds(context).ConsentControls().SetFormAvailable(available);
            return CommandOutcome::Ok();
        });
}

// What the parse of consent fail hands to its run. The default step never reaches the SDK, because
// a parse that succeeds has set one of the three.
struct Failure {
    LocalConsentInformation::Step step = LocalConsentInformation::Step::Update;
    std::string message;
};

ScenarioCommand Fail() {
    const std::string usage = "consent fail update|load|show \"MESSAGE\"";
    return ParsedCommand<Failure>(
        usage,
        [usage](const CommandArgs& args, Failure& failure) {
            const auto refuse = CommandOutcome::Refused("usage: " + usage);
            // Quoting tells the two words apart: the step must be bare and the message quoted, so
            // load "no network" passes while load offline is refused.
            if (args.size() != 2 || args[0].quoted || !args[1].quoted) return refuse;
            using Step = LocalConsentInformation::Step;
            if (args[0].text == "update")
                failure.step = Step::Update;
            else if (args[0].text == "load")
                failure.step = Step::Load;
            else if (args[0].text == "show")
                failure.step = Step::Show;
            else
                return refuse;
            failure.message = args[1].text;
            return CommandOutcome::Ok();
        },
        [](ScenarioContext& context, const Failure& failure) {
            LocalAds(context).ConsentControls().FailNext(failure.step, failure.message);
            return CommandOutcome::Ok();
        });
}

ScenarioCommand Dismiss() {
    const std::string usage = "consent dismiss [obtained]";
    return ParsedCommand<bool>(
        usage,
        [usage](const CommandArgs& args, bool& accepted) {
            // The optional word decides the answer: no argument gives false, obtained gives true.
            // It is set before the words are judged, but a refused parse never reaches the run.
            accepted = args.size() == 1;
            if (args.empty() || (args.size() == 1 && !args[0].quoted && args[0].text == "obtained"))
                return CommandOutcome::Ok();
            return CommandOutcome::Refused("usage: " + usage);
        },
        [](ScenarioContext& context, const bool& accepted) {
            // Whether a form is up is known only when the line runs, so its absence is a failed
            // expectation (exit 1) and not a refusal of the script.
            if (!LocalAds(context).ConsentControls().Dismiss(accepted))
                return CommandOutcome::Expected("a consent form on screen", "none");
            // The line's outcome comes from the missing-reference check after the flush, so a
            // dismissal that went through can still fail here.
            return RaisedAtOnce(context);
        });
}

// The second page's switches, one digit per purpose in the form's order: 1 allowed, 0 refused.
ScenarioCommand Confirm() {
    const std::string usage = "consent confirm DIGITS (1 allowed, 0 refused, one per purpose)";
    return ParsedCommand<std::vector<bool>>(
        usage,
        [usage](const CommandArgs& args, std::vector<bool>& allowed) {
            // Everything about the word is judged before a digit is stored: it must be bare, not
            // empty, no longer than the list of purposes, and made of 0 and 1 alone.
            if (args.size() != 1 || args[0].quoted || args[0].text.empty() ||
                args[0].text.size() > LocalConsentInformation::Purposes().size() ||
                args[0].text.find_first_not_of("01") != std::string::npos)
                return CommandOutcome::Refused("usage: " + usage);
            // Appending is enough because each parse starts from a fresh, empty list; 101 becomes
            // true, false, true.
            for (char digit : args[0].text) allowed.push_back(digit == '1');
            return CommandOutcome::Ok();
        },
        [](ScenarioContext& context, const std::vector<bool>& allowed) {
            if (!LocalAds(context).ConsentControls().ConfirmChoices(allowed))
                return CommandOutcome::Expected("a consent form on screen", "none");
            return RaisedAtOnce(context);
        });
}

ScenarioCommand ExpectShowing() {
    const std::string usage = "expect consent showing true|false";
    return ParsedCommand<bool>(
        usage,
        [usage](const CommandArgs& args, bool& showing) {
            // The command is registered as expect consent, so showing arrives as the first
            // argument and the flag as the second.
            auto flag = args.size() == 2 && !args[0].quoted && args[0].text == "showing"
                            ? ArgumentRules::Flag(args[1])
                            : std::nullopt;
            if (!flag) return CommandOutcome::Refused("usage: " + usage);
            showing = *flag;
            return CommandOutcome::Ok();
        },
        [](ScenarioContext& context, const bool& showing) {
            const bool actual = LocalAds(context).ConsentControls().FormShowing();
            // Either state can be expected: with false, the line holds while no form shows and
            // fails once one does.
            if (actual == showing) return CommandOutcome::Ok();
            return CommandOutcome::Expected(std::string("consent showing ") + (showing ? "true" : "false"),
                                            actual ? "true" : "false");
        });
}

}  // namespace

// Each builder runs once here, and the command it returns holds copies of its lambdas and usage
// text, so nothing points back into the builder after it returns.
void AddConsentCommands(ScenarioCommands& commands) {
    commands.Add("consent status", Status());
    commands.Add("consent form-available", FormAvailable());
    commands.Add("consent fail", Fail());
    commands.Add("consent dismiss", Dismiss());
    commands.Add("consent confirm", Confirm());
    commands.Add("expect consent", ExpectShowing());
}

}  // namespace kerbside::scenario
