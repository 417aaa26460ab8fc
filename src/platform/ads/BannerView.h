// A banner view: a small ad shown at a fixed place on the screen for as long as it lives. Loading it
// shows it; there is no separate show step. Its events are raised on the SDK's thread.
#pragma once

#include <string>

#include "AdError.h"
#include "AdEvent.h"
#include "AdPosition.h"
#include "AdRequest.h"
#include "AdSize.h"
#include "AdValue.h"

namespace kerbside::ads {

class BannerView {
  public:
    virtual ~BannerView() = default;

    virtual const std::string& GetAdUnitID() const = 0;
    virtual AdSize GetAdSize() const = 0;
    virtual AdPosition GetPosition() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Takes the banner off the screen for good; a destroyed banner ignores later loads and raises nothing.
    virtual void Destroy() = 0;

    AdEvent<> OnBannerAdLoaded;
    AdEvent<const AdError&> OnBannerAdLoadFailed;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<const AdValue&> OnAdPaid;
};

}  // namespace kerbside::ads
