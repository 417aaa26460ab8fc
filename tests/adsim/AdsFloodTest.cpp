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
    constexpr int kRounds = 5000;   // two loads a round
    constexpr int kEvents = 10000;  // raised while the rounds run
    StartAds(/*deterministic=*/false);
    ads->Plan().SetLatency(0);  // loads finish while the main thread is still asking
    GoogleAdMobController& controller = Controller();

    std::atomic<bool> flooding = true;
    std::vector<std::int64_t> paidInterstitial, paidRewarded;
    std::thread network([&] {
        for (std::int64_t value = 0; flooding && value < kEvents; ++value) {
            const bool rewarded = value % 2 == 0;
            const std::string refused = ads->Screen().RaiseOnHeld(
                rewarded ? AdKind::Rewarded : AdKind::Interstitial, nullptr, [value](ads::FullScreenAd& ad) {
                    ad.OnAdPaid.Raise(ads::AdValue{"USD", value});
                });
            if (refused.empty()) (rewarded ? paidRewarded : paidInterstitial).push_back(value);
            if (value % 3 == 0) ads->Screen().CloseFullScreen();
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        controller.RequestAndLoadInterstitialAd();
        controller.ShowInterstitialAd();
        controller.RequestAndLoadRewardedAd();
        controller.ShowRewardedAd();
        if (round % 50 == 0) controller.RequestBannerAd();
        runtime->RunFrame(kFrameTicks60);
    }
    flooding = false;
    network.join();
    ads->Flush();

    EXPECT_EQ(Count("Requesting Interstitial ad."), std::size_t{kRounds});
    EXPECT_EQ(Count("Interstitial ad loaded."), std::size_t{kRounds});
    // Every closed rewarded ad asks for the next one, from the SDK's thread.
    EXPECT_EQ(Count("Requesting Rewarded ad."), kRounds + Count("Rewarded ad closed."));
    EXPECT_EQ(Count("Rewarded ad loaded."), Count("Requesting Rewarded ad."));
    EXPECT_EQ(Count("Interstitial ad opening."), Count("Interstitial ad recorded an impression."));
    EXPECT_EQ(Count("Rewarded ad opening."), Count("Rewarded ad recorded an impression."));
    EXPECT_GT(Count("Rewarded ad closed."), 0u);
    // A banner replaced before its load came back raises nothing; the last one is on screen.
    EXPECT_EQ(Count("Requesting Banner ad."), std::size_t{kRounds / 50});
    EXPECT_LE(Count("Banner ad loaded."), std::size_t{kRounds / 50});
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
