/*
 * Keeps the load latency, a fallback and a queue of outcomes for each ad kind, and one pending
 * inspector error, all under one mutex. The methods that touch this state take the lock
 * themselves, so none may call another while holding it.
 */
#include "AdsimPlan.h"

#include <utility>

namespace kerbside::adsim {

void AdsimPlan::SetLatency(double seconds) {
    std::lock_guard lock(mutex_);
    // Only negatives are corrected here; the upper limit and NaN are left to IsLatency.
    latency_ = seconds < 0 ? 0 : seconds;
}

double AdsimPlan::Latency() const {
    std::lock_guard lock(mutex_);
    return latency_;
}

void AdsimPlan::SetDefault(AdKind kind, LoadOutcome outcome) {
    std::lock_guard lock(mutex_);
    PlanOf(kind).fallback = std::move(outcome);
}

void AdsimPlan::SetNext(AdKind kind, LoadOutcome outcome) {
    std::lock_guard lock(mutex_);
    PlanOf(kind).next.push_back(std::move(outcome));
}

LoadOutcome AdsimPlan::Take(AdKind kind) {
    std::lock_guard lock(mutex_);
    KindPlan& plan = PlanOf(kind);
    // The fallback is copied, not used up. With a fill default and one queued no-fill, the first
    // load gets no-fill and later ones fill.
    if (plan.next.empty()) return plan.fallback;
    LoadOutcome outcome = std::move(plan.next.front());
    plan.next.pop_front();
    return outcome;
}

void AdsimPlan::SetNextInspector(std::optional<std::string> errorMessage) {
    std::lock_guard lock(mutex_);
    inspectorError_ = std::move(errorMessage);
}

std::optional<std::string> AdsimPlan::TakeInspector() {
    std::lock_guard lock(mutex_);
    // Reading also clears the error, so it affects one opening.
    return std::exchange(inspectorError_, std::nullopt);
}

bool AdsimPlan::ApplyDefaultOption(std::string_view option, std::string& error) {
    // The first '=' splits the option: "banner=error:a=b" gives the kind banner and the outcome
    // "error:a=b".
    const auto equals = option.find('=');
    std::optional<AdKind> kind;
    if (equals != std::string_view::npos) {
        kind = ParseAdKind(option.substr(0, equals));
        if (!kind) {
            error = "unknown ad kind in \"" + std::string(option) + "\" (banner, interstitial or rewarded)";
            return false;
        }
    }
    const auto outcome =
        LoadOutcome::Parse(equals == std::string_view::npos ? option : option.substr(equals + 1));
    if (!outcome) {
        error = "unknown ad outcome in \"" + std::string(option) +
                "\" (fill, no-fill, error[:MESSAGE] or error-with-ad[:MESSAGE])";
        return false;
    }
    // Reached only after everything has parsed, so a rejected option changes nothing.
    for (AdKind each : kAllAdKinds)
        if (!kind || *kind == each) SetDefault(each, *outcome);
    return true;
}

}  // namespace kerbside::adsim
