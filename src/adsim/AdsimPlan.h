// What the local SDK's loads and ad-inspector openings do: the latency of every load, the outcome of
// every load of a kind (its default), and outcomes queued for the next loads, which win over it.
// Set from the settings file, the command line and scenario commands; read on any thread.
#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "AdKind.h"
#include "LoadOutcome.h"

namespace kerbside::adsim {

class AdsimPlan {
  public:
    static constexpr double kDefaultLatencySeconds = 0.1;
    // A phone's SDK gives up on a load well before this; anything longer is a typo, and a value past
    // the tick range (1e300, infinity) would overflow the SDK's clock.
    static constexpr double kLongestLatencySeconds = 600;
    // Finite, 0 or more, and at most the longest latency; NaN is none of these.
    static bool IsLatency(double seconds) { return seconds >= 0 && seconds <= kLongestLatencySeconds; }

    void SetLatency(double seconds);
    double Latency() const;
    void SetDefault(AdKind kind, LoadOutcome outcome);
    void SetNext(AdKind kind, LoadOutcome outcome);
    // The outcome of a load starting now: the oldest queued one of its kind, else the default.
    LoadOutcome Take(AdKind kind);

    // The next ad-inspector opening fails with `errorMessage`, or succeeds when it is empty.
    void SetNextInspector(std::optional<std::string> errorMessage);
    std::optional<std::string> TakeInspector();

    // Applies "OUTCOME" (every kind) or "KIND=OUTCOME" as a default. False, with `error` set, when
    // the option names no kind or outcome.
    bool ApplyDefaultOption(std::string_view option, std::string& error);

  private:
    struct KindPlan {
        LoadOutcome fallback;
        std::deque<LoadOutcome> next;
    };
    KindPlan& PlanOf(AdKind kind) { return kinds_[static_cast<std::size_t>(kind)]; }

    mutable std::mutex mutex_;
    double latency_ = kDefaultLatencySeconds;
    std::array<KindPlan, 3> kinds_;
    std::optional<std::string> inspectorError_;
};

}  // namespace kerbside::adsim
