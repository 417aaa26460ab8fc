// What the local SDK has on the screen, for the scenario console and the window to show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AdKind.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"

namespace kerbside::adsim {

struct BannerOnScreen {
    std::string adUnitId;
    ads::AdSize size;
    ads::AdPosition position = ads::AdPosition::TopRight;
};

struct ScreenState {
    std::vector<BannerOnScreen> banners;  // loaded and not destroyed, oldest first
    std::optional<AdKind> fullScreen;     // the interstitial or rewarded ad on screen
    std::string fullScreenAdUnitId;
    bool consentFormShowing = false;
};

}  // namespace kerbside::adsim
