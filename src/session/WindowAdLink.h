// The window's way to the local ads SDK's screen: what it shows, and the player's closing of a
// full-screen ad, its reward, and the consent form's buttons.
#pragma once

#include "adsim/LocalMobileAds.h"
#include "render/window/WindowLinks.h"

namespace kerbside {

class WindowAdLink final : public AdLink {
  public:
    explicit WindowAdLink(adsim::LocalMobileAds& ads) : ads_(ads) {}

    AdsOnScreen OnScreen() override;
    void CloseFullScreen() override { ads_.Screen().CloseFullScreen(); }
    void GrantReward(double amount) override { ads_.Screen().GrantReward(amount); }
    void DismissConsent(bool agreed) override { ads_.ConsentControls().Dismiss(agreed); }
    std::vector<std::string> ConsentPurposes() override { return adsim::LocalConsentInformation::Purposes(); }
    std::vector<bool> StoredConsentChoices() override { return ads_.ConsentControls().StoredChoices(); }
    void ConfirmConsentChoices(const std::vector<bool>& allowed) override {
        ads_.ConsentControls().ConfirmChoices(allowed);
    }

  private:
    adsim::LocalMobileAds& ads_;
};

}  // namespace kerbside
