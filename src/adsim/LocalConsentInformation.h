// The local SDK's consent facility. The status follows the request's debug geography: in the EEA
// consent is required until the player accepts the form (then obtained), elsewhere it is not required;
// a scenario may force the status instead. The status is kept in the SDK's own key of the stored
// settings, so an accepted form stays accepted on the next launch.
//
// Threads: Update and the scenario controls run on the main thread, the only one that touches the
// store; the status and the form on screen are kept under a lock for callbacks on the SDK's thread.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "AdsimPlan.h"
#include "AdsimThread.h"
#include "platform/SettingsStore.h"
#include "platform/ads/ConsentInformation.h"

namespace kerbside::adsim {

class LocalConsentInformation final : public ads::ConsentInformation,
                                      public std::enable_shared_from_this<LocalConsentInformation> {
  public:
    static constexpr const char* kStatusKey = "ads.consentStatus";
    enum class Step { Update, Load, Show };
    using DismissCallback = std::function<void(const std::optional<ads::FormError>&)>;

    LocalConsentInformation(AdsimThread& thread, AdsimPlan& plan, SettingsStore& store);

    void Update(const ads::ConsentRequestParameters& parameters, UpdateCallback onUpdated) override;
    bool IsConsentFormAvailable() const override;
    ads::ConsentStatus GetConsentStatus() const override;
    void LoadConsentForm(FormLoadCallback onLoaded) override;

    // A form asks to be shown.
    void ShowForm(DismissCallback onDismissed);

    // Scenario and settings controls.
    void ForceStatus(ads::ConsentStatus status);
    void SetFormAvailable(bool available);
    void FailNext(Step step, std::string message);
    // The player closes the form on screen, accepting it or not; false when no form is on screen.
    bool Dismiss(bool accepted);
    bool FormShowing() const;

  private:
    ads::ConsentStatus StatusFor(const ads::ConsentRequestParameters& parameters) const;
    std::optional<ads::FormError> TakeFailure(Step step);
    void SetStatus(ads::ConsentStatus status);

    AdsimThread& thread_;
    AdsimPlan& plan_;
    SettingsStore& store_;
    mutable std::mutex mutex_;
    ads::ConsentStatus status_ = ads::ConsentStatus::Unknown;
    std::optional<ads::ConsentStatus> forcedStatus_;
    bool formAvailable_ = true;
    std::array<std::optional<std::string>, 3> failures_;
    DismissCallback showing_;  // set while a form is on screen
};

}  // namespace kerbside::adsim
