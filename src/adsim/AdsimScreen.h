// The local SDK's screen: the banners shown, the one full-screen ad on screen with its reward
// callback, and the last ad of each kind delivered to the game (the one scenario events are raised
// on). A full-screen ad on screen pauses the game, as on a phone: the pause is handed to the main
// thread as the ad opens and lifted as it closes. Thread-safe; events are raised on the SDK's thread.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AdKind.h"
#include "AdLife.h"
#include "AdsimThread.h"
#include "ScreenState.h"
#include "platform/ads/AdError.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/Reward.h"

namespace kerbside::adsim {

class AdsimScreen {
  public:
    using PauseGame = std::function<void(bool)>;  // called on the SDK's thread; must post to the main thread
    using RewardCallback = std::function<void(const ads::Reward&)>;

    AdsimScreen(AdsimThread& thread, PauseGame pauseGame);

    // Records of what the game holds.
    void NoteDelivered(AdKind kind, const std::shared_ptr<ads::FullScreenAd>& ad,
                       std::shared_ptr<AdLife> life);
    void NoteBannerCreated(const std::shared_ptr<ads::BannerView>& banner, std::shared_ptr<AdLife> life);

    // Shows the banner unless it was destroyed meanwhile.
    void ShowBanner(const ads::BannerView& banner, const AdLife& life);
    void RemoveBanner(const ads::BannerView& banner);

    // Puts the ad on screen and raises its opened and impression events; an ad that cannot be shown
    // raises its show-failed event instead, and a destroyed one raises nothing.
    void ShowFullScreen(AdKind kind, std::shared_ptr<ads::FullScreenAd> ad, std::shared_ptr<AdLife> life,
                        RewardCallback onReward);
    // The player closes the full-screen ad; false when none is on screen.
    bool CloseFullScreen();
    // The rewarded ad on screen grants `amount`; false when no rewarded ad is on screen.
    bool GrantReward(double amount);

    // Raises an event on the ad of that kind the game holds. Empty when raised, else why not.
    std::string RaiseOnHeld(AdKind kind, const std::function<void(ads::BannerView&)>& bannerEvent,
                            const std::function<void(ads::FullScreenAd&)>& fullScreenEvent);

    ScreenState State() const;

  private:
    struct Held {
        std::weak_ptr<ads::BannerView> banner;
        std::weak_ptr<ads::FullScreenAd> fullScreen;
        std::shared_ptr<AdLife> life;
    };
    struct OnScreen {
        AdKind kind;
        std::shared_ptr<ads::FullScreenAd> ad;
        std::shared_ptr<AdLife> life;
        RewardCallback onReward;
    };
    struct ShownBanner {
        const ads::BannerView* banner;
        BannerOnScreen look;
    };
    Held& HeldOf(AdKind kind) { return held_[static_cast<std::size_t>(kind)]; }
    void RaiseShowFailed(std::shared_ptr<ads::FullScreenAd> ad, ads::AdError error);

    AdsimThread& thread_;
    PauseGame pauseGame_;
    mutable std::mutex mutex_;
    std::array<Held, 3> held_;
    std::optional<OnScreen> onScreen_;
    std::vector<ShownBanner> banners_;
};

}  // namespace kerbside::adsim
