// ads ... and expect ads ...: how the local ads SDK's loads end, the events it raises on the ads the
// game holds, what the player does with a full-screen ad, and what the SDK has on screen. Setting
// commands may come before boot, so they decide what happens at launch.
#include "AdsCommands.h"

#include <charconv>
#include <cstdint>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "adsim/AdsimErrors.h"
#include "adsim/AdsimPlan.h"
#include "platform/FloatText.h"

namespace kerbside::scenario {

namespace {

using adsim::AdKind;
using adsim::LoadOutcome;

// Holds only the part that `ads next` and `ads default` share. Outcome puts the command's name in
// front.
const char* const kOutcomeUsage =
    "banner|interstitial|rewarded fill|no-fill|error \"MESSAGE\"|error-with-ad \"MESSAGE\"";
const char* const kEventUsage =
    "ads event banner|interstitial|rewarded impression|click|opened|closed | paid CURRENCY VALUE | "
    "show-failed \"MESSAGE\"";

// The whole word must be the number. Reading stops at the first character that does not fit, so
// `12x` leaves a remainder and is refused, as are a value too large for 64 bits and a quoted word.
std::optional<std::int64_t> Int64(const ScriptWord& word) {
    std::int64_t value = 0;
    const char* end = word.text.data() + word.text.size();
    const auto [stop, failure] = std::from_chars(word.text.data(), end, value);
    if (word.quoted || failure != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// A quoted word is text, even when it holds digits, so it is refused before the number is read.
std::optional<double> Double(const ScriptWord& word) {
    if (word.quoted) return std::nullopt;
    return ReadDouble(word.text);
}

// Leaves `kind` untouched on failure. The refusal shows the word as written, and a quoted kind is
// refused like an unknown one.
CommandOutcome ParseKind(const ScriptWord& word, AdKind& kind) {
    auto parsed = word.quoted ? std::nullopt : adsim::ParseAdKind(word.text);
    if (!parsed)
        return CommandOutcome::Refused("an ad kind is banner, interstitial or rewarded, not " + word.text);
    kind = *parsed;
    return CommandOutcome::Ok();
}

// Carries the parsed words from the parsing half of a command to the half that runs, which
// therefore has no text left to check.
struct KindOutcome {
    AdKind kind = AdKind::Banner;
    LoadOutcome outcome;
};

// Reads KIND OUTCOME [MESSAGE]. The kind is checked first so that a wrong one gets its own
// message, while any other mistake gets the usage line.
CommandOutcome ParseKindOutcome(const CommandArgs& args, KindOutcome& out, const std::string& usage) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 3, usage);
    if (!count.IsOk()) return count;
    CommandOutcome kind = ParseKind(args[0], out.kind);
    if (!kind.IsOk()) return kind;
    const bool withMessage = args.size() == 3;
    if (withMessage && !args[2].quoted) return CommandOutcome::Refused("usage: " + usage);
    auto outcome =
        args[1].quoted ? std::nullopt : LoadOutcome::Parse(args[1].text, withMessage ? args[2].text : "");
    // An outcome that delivers an error must have a message, and any other must have none: `banner
    // error` and `banner fill "late"` are both refused.
    const bool needsMessage = outcome && outcome->DeliversError();
    if (!outcome || needsMessage != withMessage) return CommandOutcome::Refused("usage: " + usage);
    out.outcome = *outcome;
    return CommandOutcome::Ok();
}

// Parsing checks the range and running only stores the number in the plan, so this command loads
// no ad and raises no event.
ScenarioCommand Latency() {
    return ParsedCommand<double>(
        "ads latency SECONDS",
        [](const CommandArgs& args, double& seconds) {
            CommandOutcome count = ArgumentRules::Count(args, 1, 1, "ads latency SECONDS");
            if (!count.IsOk()) return count;
            auto number = ArgumentRules::Number(args[0]);
            // The plan itself decides what a valid latency is, and the refusal takes its upper
            // bound from the plan's constant, so a change of limit is made there and not here.
            if (!number || !adsim::AdsimPlan::IsLatency(*number))
                return CommandOutcome::Refused(
                    "a latency is a number of seconds from 0 to " +
                    std::to_string(static_cast<int>(adsim::AdsimPlan::kLongestLatencySeconds)) + ", not " +
                    args[0].text);
            seconds = *number;
            return CommandOutcome::Ok();
        },
        [](ScenarioContext& context, const double& seconds) {
            LocalAds(context).Plan().SetLatency(seconds);
            return CommandOutcome::Ok();
        });
}

// Builds both `ads next` and `ads default`. The two take the same words and differ only in their
// name and in which of the plan's setters gets the result.
ScenarioCommand Outcome(bool next) {
    const std::string usage = std::string(next ? "ads next " : "ads default ") + kOutcomeUsage;
    return ParsedCommand<KindOutcome>(
        usage,
        [usage](const CommandArgs& args, KindOutcome& out) { return ParseKindOutcome(args, out, usage); },
        [next](ScenarioContext& context, const KindOutcome& parsed) {
            adsim::AdsimPlan& plan = LocalAds(context).Plan();
            if (next)
                plan.SetNext(parsed.kind, parsed.outcome);
            else
                plan.SetDefault(parsed.kind, parsed.outcome);
            return CommandOutcome::Ok();
        });
}

// What `text` holds depends on the event: the currency of a paid event or the message of
// show-failed. The other events leave it and `value` unused.
struct AdEventRequest {
    AdKind kind = AdKind::Banner;
    std::string event;
    std::string text;        // currency or message
    std::int64_t value = 0;  // of a paid event
};

// Settles everything that can be wrong with the words before the command runs: the kind, the
// event's name and the number of words that event takes. The raising functions below then act on
// the name without reporting an unknown one.
CommandOutcome ParseEvent(const CommandArgs& args, AdEventRequest& out) {
    if (args.size() < 2) return CommandOutcome::Refused(std::string("usage: ") + kEventUsage);
    CommandOutcome kind = ParseKind(args[0], out.kind);
    if (!kind.IsOk()) return kind;
    out.event = args[1].quoted ? "" : args[1].text;
    const auto refuse = CommandOutcome::Refused(std::string("usage: ") + kEventUsage);
    // These four carry no data, so the kind and the event must be the only words.
    if (out.event == "impression" || out.event == "click" || out.event == "opened" || out.event == "closed")
        return args.size() == 2 ? CommandOutcome::Ok() : refuse;
    // For example `ads event rewarded paid USD 5000` has four words after the command's name. The
    // value must be a whole number, while the currency is passed on as written.
    if (out.event == "paid") {
        if (args.size() != 4) return refuse;
        auto value = Int64(args[3]);
        if (!value) return CommandOutcome::Refused("a paid value is a 64-bit integer, not " + args[3].text);
        out.text = args[2].text;
        out.value = *value;
        return CommandOutcome::Ok();
    }
    // The message must be quoted. Banners are refused here because RaiseOnBanner has no branch for
    // this event and would raise nothing.
    if (out.event == "show-failed") {
        if (args.size() != 3 || !args[2].quoted) return refuse;
        if (out.kind == AdKind::Banner) return CommandOutcome::Refused("a banner has no show-failed event");
        out.text = args[2].text;
        return CommandOutcome::Ok();
    }
    return refuse;
}

// The names are distinct, so at most one line raises. A new event needs a branch here and in
// RaiseOnFullScreen as well as a place in ParseEvent, or it would be accepted and do nothing.
void RaiseOnBanner(const AdEventRequest& request, ads::BannerView& banner) {
    if (request.event == "impression") banner.OnAdImpressionRecorded.Raise();
    if (request.event == "click") banner.OnAdClicked.Raise();
    if (request.event == "opened") banner.OnAdFullScreenContentOpened.Raise();
    if (request.event == "closed") banner.OnAdFullScreenContentClosed.Raise();
    if (request.event == "paid") banner.OnAdPaid.Raise(ads::AdValue{request.text, request.value});
}

// Has one event more than a banner: a failed show, which hands the game an error made of the
// internal error code and the script's own message.
void RaiseOnFullScreen(const AdEventRequest& request, ads::FullScreenAd& ad) {
    if (request.event == "impression") ad.OnAdImpressionRecorded.Raise();
    if (request.event == "click") ad.OnAdClicked.Raise();
    if (request.event == "opened") ad.OnAdFullScreenContentOpened.Raise();
    if (request.event == "closed") ad.OnAdFullScreenContentClosed.Raise();
    if (request.event == "paid") ad.OnAdPaid.Raise(ads::AdValue{request.text, request.value});
    if (request.event == "show-failed")
        ad.OnAdFullScreenContentFailed.Raise(adsim::MakeAdError(adsim::kInternalErrorCode, request.text));
}

ScenarioCommand Event() {
    return ParsedCommand<AdEventRequest>(
        kEventUsage, ParseEvent, [](ScenarioContext& context, const AdEventRequest& request) {
            // Takes one function for each sort of ad and returns an empty string on success or the
            // reason it could not raise, which becomes the actual value in the failure below. Each
            // function holds its own copy of the request.
            const std::string refused = LocalAds(context).Screen().RaiseOnHeld(
                request.kind, [request](ads::BannerView& banner) { RaiseOnBanner(request, banner); },
                [request](ads::FullScreenAd& ad) { RaiseOnFullScreen(request, ad); });
            if (!refused.empty())
                return CommandOutcome::Expected(
                    "a live " + std::string(adsim::AdKindName(request.kind)) + " held by the game", refused);
            return RaisedAtOnce(context);
        });
}

ScenarioCommand Close() {
    return ParsedCommand<NoArgs>(
        "ads close",
        [](const CommandArgs& args, NoArgs&) { return ArgumentRules::Count(args, 0, 0, "ads close"); },
        [](ScenarioContext& context, const NoArgs&) {
            // Closing needs a full-screen ad on screen. With none, the command fails as an unmet
            // expectation instead of passing without effect.
            if (!LocalAds(context).Screen().CloseFullScreen())
                return CommandOutcome::Expected("a full-screen ad on screen", "none");
            return RaisedAtOnce(context);
        });
}

// The amount is read as a double and no range is tested here, unlike the latency. It fails when no
// rewarded ad is on screen to grant it.
ScenarioCommand Reward() {
    return ParsedCommand<double>(
        "ads reward AMOUNT",
        [](const CommandArgs& args, double& amount) {
            CommandOutcome count = ArgumentRules::Count(args, 1, 1, "ads reward AMOUNT");
            if (!count.IsOk()) return count;
            auto parsed = Double(args[0]);
            if (!parsed) return CommandOutcome::Refused("a reward amount is a number, not " + args[0].text);
            amount = *parsed;
            return CommandOutcome::Ok();
        },
        [](ScenarioContext& context, const double& amount) {
            if (!LocalAds(context).Screen().GrantReward(amount))
                return CommandOutcome::Expected("a rewarded ad on screen", "none");
            return RaisedAtOnce(context);
        });
}

// Sets how the next opening of the inspector ends. An absent message stands for success and a
// present one for an error with that text.
ScenarioCommand Inspector() {
    const std::string usage = "ads inspector ok|error \"MESSAGE\"";
    return ParsedCommand<std::optional<std::string>>(
        usage,
        [usage](const CommandArgs& args, std::optional<std::string>& error) {
            // `ok` leaves the optional as it was handed in, and only the error form below fills
            // it.
            if (args.size() == 1 && !args[0].quoted && args[0].text == "ok") return CommandOutcome::Ok();
            if (args.size() == 2 && !args[0].quoted && args[0].text == "error" && args[1].quoted) {
                error = args[1].text;
                return CommandOutcome::Ok();
            }
            return CommandOutcome::Refused("usage: " + usage);
        },
        [](ScenarioContext& context, const std::optional<std::string>& error) {
            LocalAds(context).Plan().SetNextInspector(error);
            return CommandOutcome::Ok();
        });
}

// `banners` chooses the comparison: when it is set only `bannerCount` matters, otherwise only
// `showing` does.
struct ScreenExpectation {
    bool banners = false;
    int bannerCount = 0;
    std::string showing;  // none, interstitial or rewarded
};

CommandOutcome ParseScreenExpectation(const CommandArgs& args, ScreenExpectation& out) {
    const auto refuse =
        CommandOutcome::Refused("usage: expect ads showing none|interstitial|rewarded | banners N");
    if (args.size() != 2 || args[0].quoted || args[1].quoted) return refuse;
    if (args[0].text == "banners") {
        // Zero is allowed, so a script can state that no banner is up. A negative count gets the
        // usage line.
        auto count = ArgumentRules::Integer(args[1]);
        if (!count || *count < 0) return refuse;
        out.banners = true;
        out.bannerCount = *count;
        return CommandOutcome::Ok();
    }
    const std::string& kind = args[1].text;
    // The word is checked against the three names here, because a misspelt one would otherwise
    // match no state and look like a fault of the game.
    if (args[0].text != "showing" || (kind != "none" && kind != "interstitial" && kind != "rewarded"))
        return refuse;
    out.showing = kind;
    return CommandOutcome::Ok();
}

// Compares the SDK's state at the moment the command runs, without waiting for a load to finish.
// The banner count must be exact: `banners 1` fails when two are up.
CommandOutcome ExpectScreen(ScenarioContext& context, const ScreenExpectation& expected) {
    const adsim::ScreenState state = LocalAds(context).State();
    if (expected.banners) {
        const int shown = static_cast<int>(state.banners.size());
        if (shown == expected.bannerCount) return CommandOutcome::Ok();
        return CommandOutcome::Expected("ads banners " + std::to_string(expected.bannerCount),
                                        std::to_string(shown));
    }
    // An empty full-screen slot is turned into the word `none`, so the same comparison serves for
    // expecting an ad and for expecting nothing.
    const std::string showing = state.fullScreen ? std::string(adsim::AdKindName(*state.fullScreen)) : "none";
    if (showing == expected.showing) return CommandOutcome::Ok();
    return CommandOutcome::Expected("ads showing " + expected.showing, showing);
}

}  // namespace

// The flag given to Outcome must agree with the name beside it, true for `ads next` and false for
// `ads default`, since it also chooses the usage text and the setter.
void AddAdsCommands(ScenarioCommands& commands) {
    commands.Add("ads latency", Latency());
    commands.Add("ads next", Outcome(true));
    commands.Add("ads default", Outcome(false));
    commands.Add("ads event", Event());
    commands.Add("ads close", Close());
    commands.Add("ads reward", Reward());
    commands.Add("ads inspector", Inspector());
    commands.Add("expect ads",
                 ParsedCommand<ScreenExpectation>("expect ads showing none|interstitial|rewarded | banners N",
                                                  ParseScreenExpectation, ExpectScreen));
}

}  // namespace kerbside::scenario
