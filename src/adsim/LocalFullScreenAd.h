// What the local interstitial and rewarded ads share: their unit id, their life (destroyed, shown
// once) and putting themselves on the SDK's screen.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "AdKind.h"
#include "AdLife.h"
#include "AdsimContext.h"

namespace kerbside::adsim {

template <class Interface>
class LocalFullScreenAd : public Interface,
                          public std::enable_shared_from_this<LocalFullScreenAd<Interface>> {
  public:
    LocalFullScreenAd(std::weak_ptr<AdsimContext> sdk, AdKind kind, std::string adUnitId)
        : sdk_(std::move(sdk)), kind_(kind), adUnitId_(std::move(adUnitId)) {}

    const std::string& GetAdUnitID() const override { return adUnitId_; }
    bool CanShowAd() const override { return life_->CanShow(); }
    void Destroy() override { life_->Destroy(); }
    const std::shared_ptr<AdLife>& Life() const { return life_; }

  protected:
    void PutOnScreen(AdsimScreen::RewardCallback onReward) {
        if (auto sdk = sdk_.lock())
            sdk->screen.ShowFullScreen(kind_, this->shared_from_this(), life_, std::move(onReward));
    }

  private:
    std::weak_ptr<AdsimContext> sdk_;
    AdKind kind_;
    std::string adUnitId_;
    std::shared_ptr<AdLife> life_ = std::make_shared<AdLife>();
};

}  // namespace kerbside::adsim
