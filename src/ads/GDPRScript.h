// The consent flow: when its object starts, asks the SDK to update the consent information, and if a
// form is available, loads it and shows it for as long as the SDK says consent is still required,
// loading a fresh form after each showing. Errors end the flow as error lines.
//
// Threads: the start-up step runs on the main thread, the rest in the SDK's callbacks on its own
// thread, one at a time. Callbacks are guarded, so a flow whose scene was unloaded stops quietly.
#pragma once

#include <memory>
#include <optional>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/ads/CallbackGuard.h"
#include "platform/ads/ConsentForm.h"
#include "platform/ads/FormError.h"

namespace kerbside {

namespace ads {
class ConsentInformation;
}

class GDPRScript : public Described<GDPRScript, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    ~GDPRScript() override;

    void Start() override;
    void OnConsentInfoUpdated(const std::optional<ads::FormError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ads::ConsentForm> form,
                           const std::optional<ads::FormError>& error);
    void OnShowForm(const std::optional<ads::FormError>& error);

    std::shared_ptr<ads::ConsentForm> _consentForm;  // written only in the SDK's callbacks

  private:
    ads::ConsentInformation& Consent() const;
    void LogError(const ads::FormError& error) const;

    ads::CallbackGuard callbacks_;  // last: revoked before anything the callbacks use goes
};

}  // namespace kerbside
