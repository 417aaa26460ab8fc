// A banner view of the local SDK: a load that fills puts it on the SDK's screen until it is
// destroyed (or freed); every load takes the plan's latency and outcome for banners.
#pragma once

#include <memory>
#include <string>

#include "AdLife.h"
#include "AdsimContext.h"
#include "platform/ads/BannerView.h"

namespace kerbside::adsim {

class LocalBannerView final : public ads::BannerView, public std::enable_shared_from_this<LocalBannerView> {
  public:
    LocalBannerView(std::weak_ptr<AdsimContext> sdk, std::string adUnitId, ads::AdSize size,
                    ads::AdPosition position);
    ~LocalBannerView() override;

    const std::string& GetAdUnitID() const override { return adUnitId_; }
    ads::AdSize GetAdSize() const override { return size_; }
    ads::AdPosition GetPosition() const override { return position_; }
    void LoadAd(const ads::AdRequest& request) override;
    void Destroy() override;
    const std::shared_ptr<AdLife>& Life() const { return life_; }

  private:
    void FinishLoad(const LoadOutcome& outcome);

    std::weak_ptr<AdsimContext> sdk_;
    std::string adUnitId_;
    ads::AdSize size_;
    ads::AdPosition position_;
    std::shared_ptr<AdLife> life_ = std::make_shared<AdLife>();
};

}  // namespace kerbside::adsim
