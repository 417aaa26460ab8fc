// The local SDK's consent facility. The status follows the request's debug geography: in the EEA
// consent is required until the player accepts the form (then obtained), elsewhere it is not required;
// a scenario may force the status instead. The status is kept in the SDK's own key of the stored
// settings, so an accepted form stays accepted on the next launch, and beside it the player's choice
// for each purpose of the form's second page ('1' allowed, '0' refused, in the order of Purposes()).
//
// Threads: Update and the scenario controls run on the main thread, the only one that touches the
// store; the status and the form on screen are kept under a lock for callbacks on the SDK's thread.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AdsimPlan.h"
#include "AdsimThread.h"
#include "platform/SettingsStore.h"
#include "platform/ads/ConsentInformation.h"

namespace kerbside::adsim {

class LocalConsentInformation final : public ads::ConsentInformation,
                                      public std::enable_shared_from_this<LocalConsentInformation> {
  public:
    static constexpr const char* kStatusKey = "ads.consentStatus";
    static constexpr const char* kPurposesKey = "ads.consentPurposes";
    // The purposes the form's second page asks about, one switch each.
    static const std::vector<std::string>& Purposes();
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
    // The player closes the form on screen, accepting every purpose or nothing; false when no form
    // is on screen.
    bool Dismiss(bool accepted);
    // The player confirms the second page's choices, one per purpose (missing ones refused): consent
    // is obtained with those choices. False when no form is on screen.
    bool ConfirmChoices(const std::vector<bool>& allowed);
    // The choices stored by the last confirmation, all refused before any.
    std::vector<bool> StoredChoices() const;
    bool FormShowing() const;

  private:
    ads::ConsentStatus StatusFor(const ads::ConsentRequestParameters& parameters) const;
    std::optional<ads::FormError> TakeFailure(Step step);
    void SetStatus(ads::ConsentStatus status);
    bool Close(const std::optional<std::vector<bool>>& choices);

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
