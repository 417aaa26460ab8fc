/*
 * Applies a settings file to the load plan and the consent facility. The file is read once into a
 * GameConfig, which is then passed to one reader per group of settings. Each reader asks for its
 * keys with a default that marks an absent one, checks the text it gets, and either sets the value
 * or logs an error and leaves the target as it was. The readers do not depend on each other's
 * results, so one bad value does not keep the rest from being applied.
 */
#include "AdsimSettingsFile.h"

#include "engine/GameConfig.h"
#include "platform/FloatText.h"

namespace kerbside::adsim {

namespace {

// Lets a missing key be told from one present with an empty string, which is still checked and
// reported.
constexpr std::string_view kUnset = "\x01unset";

void ReadLatency(const GameConfig& config, const std::string& file, AdsimPlan& plan, DebugLog& log) {
    const std::string text = config.Get("latencySeconds", kUnset);
    if (text == kUnset) return;
    const std::optional<double> seconds = ReadDouble(text);
    // The check is on the parsed value, whatever parsed it: NaN, infinity and 1e300 all fail it.
    if (!seconds || !AdsimPlan::IsLatency(*seconds)) {
        // The cast keeps the limit a whole number in the message; to_string of a double would
        // print six decimals.
        log.Error(file + ": \"latencySeconds\" must be a number of seconds from 0 to " +
                  std::to_string(static_cast<int>(AdsimPlan::kLongestLatencySeconds)) + ", not \"" + text +
                  "\"; it is ignored");
        return;
    }
    plan.SetLatency(*seconds);
}

void ReadOutcomes(const GameConfig& config, const std::string& file, AdsimPlan& plan, DebugLog& log) {
    for (AdKind kind : kAllAdKinds) {
        const std::string key(AdKindName(kind));
        const std::string text = config.Get(key, kUnset);
        if (text == kUnset) continue;
        // "error:Timeout" parses to an error with the message Timeout, while "fill:Timeout" is
        // refused, since a fill carries no message.
        if (auto outcome = LoadOutcome::Parse(text))
            plan.SetDefault(kind, *outcome);
        else
            log.Error(file + ": \"" + key + "\" is not an ad outcome (fill, no-fill, error[:MESSAGE], " +
                      "error-with-ad[:MESSAGE]): \"" + text + "\"; it is ignored");
    }
}

void ReadConsent(const GameConfig& config, const std::string& file, LocalConsentInformation& consent,
                 DebugLog& log) {
    const std::string text = config.Get("consentFormAvailable", kUnset);
    if (text == kUnset) return;
    if (text == "true" || text == "false")
        consent.SetFormAvailable(text == "true");
    else
        log.Error(file + ": \"consentFormAvailable\" must be \"true\" or \"false\", not \"" + text +
                  "\"; it is ignored");
}

}  // namespace

void ReadAdsimSettings(const std::string& file, AdsimPlan& plan, LocalConsentInformation& consent,
                       DebugLog& log) {
    GameConfig config;
    config.Read(file, log);
    ReadLatency(config, file, plan, log);
    ReadOutcomes(config, file, plan, log);
    ReadConsent(config, file, consent, log);
}

}  // namespace kerbside::adsim
