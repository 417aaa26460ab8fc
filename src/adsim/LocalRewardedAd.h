// A rewarded ad delivered by the local SDK. Its reward is granted when the player has watched it
// (in scenario runs: `ads reward AMOUNT`).
#pragma once

#include "LocalFullScreenAd.h"
#include "platform/ads/RewardedAd.h"

namespace kerbside::adsim {

class LocalRewardedAd final : public LocalFullScreenAd<ads::RewardedAd> {
  public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show(std::function<void(const ads::Reward&)> onReward) override { PutOnScreen(std::move(onReward)); }
};

}  // namespace kerbside::adsim
