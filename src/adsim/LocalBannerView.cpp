/*
 * Plays a banner's life against the SDK's plan, thread and screen. LoadAd draws an outcome and
 * schedules FinishLoad, which raises the failed event or shows the banner and raises the loaded
 * one. Both do nothing once the SDK is gone or the banner destroyed.
 */
#include "LocalBannerView.h"

#include "AdsimErrors.h"

namespace kerbside::adsim {

LocalBannerView::LocalBannerView(std::weak_ptr<AdsimContext> sdk, std::string adUnitId, ads::AdSize size,
                                 ads::AdPosition position)
    : sdk_(std::move(sdk)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

LocalBannerView::~LocalBannerView() {
    // The screen keeps a plain pointer to the banner, so it must be dropped before the memory
    // goes, even without a Destroy.
    if (auto sdk = sdk_.lock()) sdk->screen.RemoveBanner(*this);
}

void LocalBannerView::LoadAd(const ads::AdRequest&) {
    auto sdk = sdk_.lock();
    if (!sdk || life_->IsDestroyed()) return;
    const LoadOutcome outcome = sdk->plan.Take(AdKind::Banner);
    // The weak pointer lets the game free the banner while a load is pending; the work then finds
    // nothing to finish.
    sdk->thread.Schedule(sdk->Latency(), [self = weak_from_this(), outcome] {
        if (auto banner = self.lock()) banner->FinishLoad(outcome);
    });
}

void LocalBannerView::FinishLoad(const LoadOutcome& outcome) {
    auto sdk = sdk_.lock();
    if (!sdk || life_->IsDestroyed()) return;
    if (outcome.DeliversError())
        return OnBannerAdLoadFailed.Raise(MakeAdError(kInternalErrorCode, outcome.message));
    // A banner has no "loaded with nothing": the network reports an empty fill as a failed load.
    if (!outcome.DeliversAd()) return OnBannerAdLoadFailed.Raise(MakeAdError(kNoFillCode, kNoFillMessage));
    sdk->screen.ShowBanner(*this, *life_);
    OnBannerAdLoaded.Raise();
}

void LocalBannerView::Destroy() {
    life_->Destroy();
    if (auto sdk = sdk_.lock()) sdk->screen.RemoveBanner(*this);
}

}  // namespace kerbside::adsim
