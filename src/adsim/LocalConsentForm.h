// A consent form delivered by the local SDK. Shown, it stays on the SDK's screen until the player
// dismisses it.
#pragma once

#include <memory>

#include "LocalConsentInformation.h"
#include "platform/ads/ConsentForm.h"

namespace kerbside::adsim {

class LocalConsentForm final : public ads::ConsentForm {
  public:
    explicit LocalConsentForm(std::weak_ptr<LocalConsentInformation> consent)
        : consent_(std::move(consent)) {}

    void Show(std::function<void(const std::optional<ads::FormError>&)> onDismissed) override {
        if (auto consent = consent_.lock()) consent->ShowForm(std::move(onDismissed));
    }

  private:
    std::weak_ptr<LocalConsentInformation> consent_;
};

}  // namespace kerbside::adsim
