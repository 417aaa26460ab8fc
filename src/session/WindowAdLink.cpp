/*
 * Copies one snapshot of the ads SDK's screen state into the window's own ad types.
 */
#include "WindowAdLink.h"

namespace kerbside {

AdsOnScreen WindowAdLink::OnScreen() {
    const adsim::ScreenState state = ads_.State();
    AdsOnScreen shown;
    shown.banners = static_cast<int>(state.banners.size());
    shown.consentForm = state.consentFormShowing;
    // A state matching neither kind leaves `shown.fullScreen` at its default.
    if (state.fullScreen == adsim::AdKind::Interstitial) shown.fullScreen = FullScreenAdKind::Interstitial;
    if (state.fullScreen == adsim::AdKind::Rewarded) shown.fullScreen = FullScreenAdKind::Rewarded;
    return shown;
}

}  // namespace kerbside
