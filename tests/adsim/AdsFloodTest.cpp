// The main thread requests and shows ads as fast as it can while another thread has the SDK raise
// paid events and close ads on the SDK's own thread: nothing crashes, nothing races (run under
// ThreadSanitizer), and every request, load and event is logged exactly once.
#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "AdsFixture.h"

namespace kerbside::test {
namespace {

using adsim::AdKind;

class AdsFloodTest : public AdsFixture {};

std::string PaidLine(const std::string& kind, std::int64_t value) {
    return kind + " ad received a paid event. (currency: USD, value: " + std::to_string(value);
}

TEST_F(AdsFloodTest, TenThousandLoadsWithEventsFromTheSdkThreadLogEveryLineOnce) {
    constexpr int kRounds = 5000;   // at least; two loads a round
    constexpr int kEvents = 10000;  // raised while the rounds run
    StartAds(/*deterministic=*/false);
    ads->Plan().SetLatency(0);  // loads finish while the main thread is still asking
    GoogleAdMobController& controller = Controller();

    // The main thread keeps asking until the network is done, and the network goes on past kEvents until
    // it has paid and closed a rewarded ad: on a single busy core the threads' interleaving is left to
    // the scheduler, and the flood must still reach both kinds.
    std::atomic<bool> networkDone = false;
    std::vector<std::int64_t> paidInterstitial, paidRewarded;
    bool closedRewarded = false;
    std::thread network([&] {
        const auto reachedBothKinds = [&] { return closedRewarded && !paidRewarded.empty(); };
        for (std::int64_t value = 0; value < kEvents || (!reachedBothKinds() && value < 50 * kEvents);
             ++value) {
            const bool rewarded = value % 2 == 0;
            const std::string refused = ads->Screen().RaiseOnHeld(
                rewarded ? AdKind::Rewarded : AdKind::Interstitial, nullptr, [value](ads::FullScreenAd& ad) {
                    ad.OnAdPaid.Raise(ads::AdValue{"USD", value});
                });
            if (refused.empty()) (rewarded ? paidRewarded : paidInterstitial).push_back(value);
            if (value % 3 == 0) {
                const bool rewardedOnScreen = ads->Screen().State().fullScreen == AdKind::Rewarded;
                if (ads->Screen().CloseFullScreen() && rewardedOnScreen) closedRewarded = true;
            }
            std::this_thread::yield();
        }
        networkDone = true;
    });
    int rounds = 0;
    for (; rounds < kRounds || !networkDone; ++rounds) {
        controller.RequestAndLoadInterstitialAd();
        controller.ShowInterstitialAd();
        controller.RequestAndLoadRewardedAd();
        controller.ShowRewardedAd();
        if (rounds % 50 == 0) controller.RequestBannerAd();
        runtime->RunFrame(kFrameTicks60);
        std::this_thread::yield();
    }
    network.join();
    ads->Flush();

    const auto allRounds = static_cast<std::size_t>(rounds);
    EXPECT_EQ(Count("Requesting Interstitial ad."), allRounds);
    EXPECT_EQ(Count("Interstitial ad loaded."), allRounds);
    // Every closed rewarded ad asks for the next one, from the SDK's thread.
    EXPECT_EQ(Count("Requesting Rewarded ad."), allRounds + Count("Rewarded ad closed."));
    EXPECT_EQ(Count("Rewarded ad loaded."), Count("Requesting Rewarded ad."));
    EXPECT_EQ(Count("Interstitial ad opening."), Count("Interstitial ad recorded an impression."));
    EXPECT_EQ(Count("Rewarded ad opening."), Count("Rewarded ad recorded an impression."));
    EXPECT_GT(Count("Rewarded ad closed."), 0u);
    // A banner replaced before its load came back raises nothing; the last one is on screen.
    const std::size_t bannerRounds = (allRounds + 49) / 50;
    EXPECT_EQ(Count("Requesting Banner ad."), bannerRounds);
    EXPECT_LE(Count("Banner ad loaded."), bannerRounds);
    EXPECT_EQ(ads->State().banners.size(), 1u);

    std::multiset<std::string> paidLines;
    for (const LogLine& line : log.Lines()) {
        EXPECT_FALSE(line.isError) << line.text;
        if (line.text.find("received a paid event") != std::string::npos) paidLines.insert(line.text);
    }
    std::multiset<std::string> raised;
    for (std::int64_t value : paidInterstitial) raised.insert(PaidLine("Interstitial", value));
    for (std::int64_t value : paidRewarded) raised.insert(PaidLine("Rewarded", value));
    EXPECT_TRUE(paidLines == raised) << paidLines.size() << " paid lines for " << raised.size() << " events";
    EXPECT_FALSE(paidRewarded.empty());
}

}  // namespace
}  // namespace kerbside::test
