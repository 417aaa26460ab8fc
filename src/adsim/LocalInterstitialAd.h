// An interstitial delivered by the local SDK.
#pragma once

#include "LocalFullScreenAd.h"
#include "platform/ads/InterstitialAd.h"

namespace kerbside::adsim {

class LocalInterstitialAd final : public LocalFullScreenAd<ads::InterstitialAd> {
  public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override { PutOnScreen(nullptr); }
};

}  // namespace kerbside::adsim
