// A loaded interstitial: a full-screen ad shown between screens, closed by the user.
#pragma once

#include "FullScreenAd.h"

namespace kerbside::ads {

class InterstitialAd : public FullScreenAd {
  public:
    virtual void Show() = 0;
};

}  // namespace kerbside::ads
