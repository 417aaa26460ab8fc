// What interstitial and rewarded ads share: the six events of a full-screen ad, the can-show question
// and destroy. Events are raised on the SDK's thread. An ad the game holds stays valid memory after
// Destroy: it then answers CanShowAd false, ignores Show and raises nothing more.
#pragma once

#include <string>

#include "AdError.h"
#include "AdEvent.h"
#include "AdValue.h"

namespace kerbside::ads {

class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;

    virtual const std::string& GetAdUnitID() const = 0;
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;

    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<const AdError&> OnAdFullScreenContentFailed;
    AdEvent<const AdValue&> OnAdPaid;
};

}  // namespace kerbside::ads
