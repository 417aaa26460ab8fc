// The local SDK's clock in deterministic runs, and the controller's guarded callbacks: a load
// finishes in the frame its latency has passed, and one that finishes after the controller is gone
// reaches nothing.
#include "AdsFixture.h"
#include "platform/GameObject.h"

namespace kerbside::test {
namespace {

class LocalMobileAdsTest : public AdsFixture {};

TEST_F(LocalMobileAdsTest, ALoadFinishesInTheFrameItsLatencyHasPassedInUnscaledTime) {
    StartAds(/*deterministic=*/true);
    runtime->SetTimeScale(0);  // game time held still: the SDK's clock goes on
    Controller().RequestAndLoadInterstitialAd();
    Frames(5);
    EXPECT_EQ(Count("Interstitial ad loaded."), 0u);
    Frames(1);  // 6 frames of 1/60 s: the default 0.1 s latency
    EXPECT_EQ(Count("Interstitial ad loaded."), 1u);
    EXPECT_EQ(ads->LastRequestKeywords(), std::vector<std::string>{"tamba-admob-sample"});
}

TEST_F(LocalMobileAdsTest, StartUpConfiguresTheSdkAndShowingPausesTheGameUntilClosed) {
    StartAds(/*deterministic=*/true);
    EXPECT_TRUE(ads->PausesOnBackground());
    EXPECT_EQ(ads->Configuration().TagForUnderAgeOfConsent(), std::optional<bool>(true));
    EXPECT_EQ(Count("Initialization complete."), 1u);

    Controller().RequestAndLoadInterstitialAd();
    Frames(6);
    Controller().ShowInterstitialAd();
    Frames(2);  // opened at the end of the first frame, paused from the next one
    EXPECT_TRUE(runtime->ExternalPause());
    EXPECT_EQ(ads->State().fullScreen, std::optional<adsim::AdKind>(adsim::AdKind::Interstitial));
    ASSERT_TRUE(ads->Screen().CloseFullScreen());
    ads->Flush();
    Frames(1);
    EXPECT_FALSE(runtime->ExternalPause());
    EXPECT_EQ(Count("Interstitial ad closed."), 1u);
    // Shown once: the same interstitial cannot be shown again.
    Controller().ShowInterstitialAd();
    EXPECT_EQ(Count("Interstitial ad is not ready yet."), 1u);
}

TEST_F(LocalMobileAdsTest, ALoadThatFinishesAfterTheControllerIsDestroyedReachesNothing) {
    StartAds(/*deterministic=*/true);
    Controller().RequestAndLoadInterstitialAd();
    Controller().RequestAndLoadRewardedAd();
    runtime->Destroy(Controller().Owner());
    Frames(10);
    EXPECT_FALSE(GoogleAdMobController::instance);
    EXPECT_EQ(Count("Interstitial ad loaded."), 0u);
    EXPECT_EQ(Count("Rewarded ad loaded."), 0u);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace kerbside::test
