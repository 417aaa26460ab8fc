// The mobile ads SDK as the game sees it: initialisation and SDK-wide settings, banner views,
// interstitial and rewarded loads, the ad inspector, the main-thread executor and the consent facility.
// A phone build bridges this interface to the ad network's own SDK; desktop and test runs use a local one.
//
// Threads: every operation may be called from any thread and returns at once; every callback and ad
// event runs later on the SDK's own thread, never inside the call that caused it. Work that must touch
// the game goes through ExecuteOnMainThread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AdError.h"
#include "AdPosition.h"
#include "AdRequest.h"
#include "AdSize.h"
#include "BannerView.h"
#include "ConsentInformation.h"
#include "InitializationStatus.h"
#include "InterstitialAd.h"
#include "RequestConfiguration.h"
#include "RewardedAd.h"

namespace kerbside::ads {

class MobileAds {
  public:
    // A load delivers an ad or none, and an error or none; it may deliver both.
    using InterstitialLoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, const std::optional<AdError>&)>;
    using RewardedLoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, const std::optional<AdError>&)>;

    virtual ~MobileAds() = default;

    // iOS only: whether the app pauses while a full-screen ad is shown.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(const InitializationStatus&)> onInitialized) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    InterstitialLoadCallback onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                RewardedLoadCallback onLoaded) = 0;
    virtual void OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed) = 0;

    // Runs `action` on the game's main thread at its next frame.
    virtual void ExecuteOnMainThread(std::function<void()> action) = 0;

    virtual ConsentInformation& Consent() = 0;
};

}  // namespace kerbside::ads
