/*
 * Tracks what is on the simulated screen: the visible banners, at most one full-screen ad, and the
 * latest ad of each kind given to the game. State changes immediately under the mutex, while ad
 * events, rewards and pausing are handed to the SDK thread as scheduled tasks. State can therefore
 * already report a change whose events the game has yet to receive.
 */
#include "AdsimScreen.h"

#include <algorithm>

#include "AdsimErrors.h"

namespace kerbside::adsim {

AdsimScreen::AdsimScreen(AdsimThread& thread, PauseGame pauseGame)
    : thread_(thread), pauseGame_(std::move(pauseGame)) {}

void AdsimScreen::NoteDelivered(AdKind kind, const std::shared_ptr<ads::FullScreenAd>& ad,
                                std::shared_ptr<AdLife> life) {
    std::lock_guard lock(mutex_);
    // One record per kind: a newer ad replaces the older one, even if the game still holds both.
    HeldOf(kind) = Held{{}, ad, std::move(life)};
}

void AdsimScreen::NoteBannerCreated(const std::shared_ptr<ads::BannerView>& banner,
                                    std::shared_ptr<AdLife> life) {
    std::lock_guard lock(mutex_);
    HeldOf(AdKind::Banner) = Held{banner, {}, std::move(life)};
}

void AdsimScreen::ShowBanner(const ads::BannerView& banner, const AdLife& life) {
    std::lock_guard lock(mutex_);
    // Tested under the lock, so a banner destroyed before it could appear is silently left out.
    if (life.IsDestroyed()) return;
    auto same = [&](const ShownBanner& shown) { return shown.banner == &banner; };
    if (std::any_of(banners_.begin(), banners_.end(), same)) return;
    // The entry keeps the bare address as identity, so it must be removed before the view is
    // freed. Its look is copied, so State never touches the view.
    banners_.push_back({&banner, {banner.GetAdUnitID(), banner.GetAdSize(), banner.GetPosition()}});
}

void AdsimScreen::RemoveBanner(const ads::BannerView& banner) {
    std::lock_guard lock(mutex_);
    std::erase_if(banners_, [&](const ShownBanner& shown) { return shown.banner == &banner; });
}

void AdsimScreen::ShowFullScreen(AdKind kind, std::shared_ptr<ads::FullScreenAd> ad,
                                 std::shared_ptr<AdLife> life, RewardCallback onReward) {
    std::lock_guard lock(mutex_);
    if (life->IsDestroyed()) return;
    // Checked before TryMarkShown, so an ad refused because another is showing is not used up and
    // can be shown later. Swapping the two tests would spend it.
    if (onScreen_)
        return RaiseShowFailed(std::move(ad),
                               MakeAdError(kAnotherAdShowingCode, "Another full-screen ad is showing."));
    if (!life->TryMarkShown())
        return RaiseShowFailed(std::move(ad),
                               MakeAdError(kAlreadyShownCode, "The ad has already been shown."));
    onScreen_ = OnScreen{kind, ad, std::move(life), std::move(onReward)};
    thread_.Schedule(0, [ad, pause = pauseGame_] {
        pause(true);
        ad->OnAdFullScreenContentOpened.Raise();
        ad->OnAdImpressionRecorded.Raise();
    });
}

void AdsimScreen::RaiseShowFailed(std::shared_ptr<ads::FullScreenAd> ad, ads::AdError error) {
    // Scheduled rather than raised directly: the caller still holds the mutex, which a handler
    // calling back into the screen would need.
    thread_.Schedule(
        0, [ad = std::move(ad), error = std::move(error)] { ad->OnAdFullScreenContentFailed.Raise(error); });
}

bool AdsimScreen::CloseFullScreen() {
    std::lock_guard lock(mutex_);
    if (!onScreen_) return false;
    OnScreen closing = std::move(*onScreen_);
    // The place is freed before the task runs, so a closed handler can already show another ad.
    // The task owns the closing ad and its life until it finishes.
    onScreen_.reset();
    thread_.Schedule(0, [closing = std::move(closing), pause = pauseGame_] {
        // A destroyed ad raises nothing more, but the game must never stay paused behind it.
        if (!closing.life->IsDestroyed()) closing.ad->OnAdFullScreenContentClosed.Raise();
        pause(false);
    });
    return true;
}

bool AdsimScreen::GrantReward(double amount) {
    std::lock_guard lock(mutex_);
    if (!onScreen_ || onScreen_->kind != AdKind::Rewarded) return false;
    // True means a rewarded ad is on screen, even if nobody listens for the reward. Grants are not
    // limited: two calls before closing schedule two rewards.
    if (!onScreen_->onReward) return true;
    thread_.Schedule(0, [onReward = onScreen_->onReward, amount] { onReward(ads::Reward{"coins", amount}); });
    return true;
}

std::string AdsimScreen::RaiseOnHeld(AdKind kind, const std::function<void(ads::BannerView&)>& bannerEvent,
                                     const std::function<void(ads::FullScreenAd&)>& fullScreenEvent) {
    std::lock_guard lock(mutex_);
    const Held& held = HeldOf(kind);
    // An empty result means the event was scheduled; any text is the reason it was not. A null
    // life means no ad of this kind was ever recorded.
    if (!held.life) return "no " + std::string(AdKindName(kind)) + " has been delivered to the game";
    if (held.life->IsDestroyed())
        return "the " + std::string(AdKindName(kind)) + " the game holds is destroyed";
    // The record does not keep the ad alive. Locking it gives the task its own reference, so the
    // ad survives until the event is raised.
    if (auto banner = held.banner.lock()) {
        thread_.Schedule(0, [banner, bannerEvent] { bannerEvent(*banner); });
        return {};
    }
    if (auto ad = held.fullScreen.lock()) {
        thread_.Schedule(0, [ad, fullScreenEvent] { fullScreenEvent(*ad); });
        return {};
    }
    return "the game no longer holds its " + std::string(AdKindName(kind));
}

ScreenState AdsimScreen::State() const {
    std::lock_guard lock(mutex_);
    ScreenState state;
    for (const ShownBanner& shown : banners_) state.banners.push_back(shown.look);
    if (onScreen_) {
        state.fullScreen = onScreen_->kind;
        state.fullScreenAdUnitId = onScreen_->ad->GetAdUnitID();
    }
    return state;
}

}  // namespace kerbside::adsim
