// A loaded rewarded ad: a full-screen ad that grants the user a reward for watching it.
#pragma once

#include <functional>

#include "FullScreenAd.h"
#include "Reward.h"

namespace kerbside::ads {

class RewardedAd : public FullScreenAd {
  public:
    // `onReward` runs on the SDK's thread when the user has earned the reward.
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
};

}  // namespace kerbside::ads
