// The game's one point of contact with the mobile ads SDK: requests and shows banner, interstitial and
// rewarded ads and logs every request and SDK event; no ad outcome changes the game. Screens reach it
// through `instance`, published when its object is created.
//
// Threads: the public operations run on the main thread; the SDK raises handlers and load callbacks on
// its own thread. Those only log, hand a no-op to the main-thread executor and, in the load callbacks,
// store the delivered ad; a rewarded close also starts the next rewarded load from there. The two
// stored ads are the only data both threads touch, so they are exchanged under a lock. Handlers are
// guarded: once the controller is destroyed the SDK's late callbacks do nothing.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/CallbackGuard.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"

namespace kerbside {

namespace ads {
class MobileAds;
}

class GoogleAdMobController : public Described<GoogleAdMobController, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    ~GoogleAdMobController() override;

    void Awake() override;
    void Start() override;

    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void OpenAdInspector();
    void LoadUmpScene();

    static Ref<GoogleAdMobController> instance;

    // Replaced, never cleared: a destroyed ad stays referenced until the next one arrives.
    std::shared_ptr<ads::BannerView> bannerView;  // main thread only

  private:
    void PrintStatus(const std::string& message);
    ads::AdRequest CreateAdRequest() const;
    void HandleInitCompleteAction(const ads::InitializationStatus& status);
    ads::MobileAds& Sdk() const;

    void AttachBannerHandlers(ads::BannerView& banner);
    template <class Ad>
    void FinishFullScreenLoad(const std::string& kind, std::shared_ptr<Ad> ad,
                              const std::optional<ads::AdError>& error, std::shared_ptr<Ad>& slot,
                              std::function<void()> afterClosed);
    void AttachFullScreenHandlers(ads::FullScreenAd& ad, const std::string& kind,
                                  std::function<void()> afterClosed);

    std::shared_ptr<ads::InterstitialAd> HeldInterstitial() const;
    std::shared_ptr<ads::RewardedAd> HeldRewarded() const;

    std::string bannerUnitId_;
    std::string interstitialUnitId_;
    std::string rewardedUnitId_;

    mutable std::mutex heldMutex_;
    std::shared_ptr<ads::InterstitialAd> interstitialAd;  // guarded by heldMutex_
    std::shared_ptr<ads::RewardedAd> rewardedAd;          // guarded by heldMutex_

    ads::CallbackGuard callbacks_;  // last: revoked before anything the handlers use goes
};

}  // namespace kerbside
