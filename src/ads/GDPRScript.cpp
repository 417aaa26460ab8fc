/*
 * Runs the consent flow as a chain of guarded SDK callbacks: Start asks for an update, its
 * callback loads a form if one is available, the load callback stores the form and may show it,
 * and the show callback loads again. The loop ends when the status read after a load is not
 * Required, or at an error or a missing form. LoadConsentForm is also a registered method, so the
 * chain can be entered there without an update.
 */
#include "GDPRScript.h"

#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/World.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/ConsentRequestParameters.h"
#include "platform/ads/MobileAds.h"

namespace kerbside {

const ClassInfo& GDPRScript::StaticClass() {
    static const ClassInfo info = DescribeClass<GDPRScript>("GDPRScript", [](ClassBuilder<GDPRScript>& c) {
        c.Method("LoadConsentForm", &GDPRScript::LoadConsentForm);
    });
    return info;
}

// The callbacks capture a bare this, so they must be cut off before the members and the base are
// torn down.
GDPRScript::~GDPRScript() { callbacks_.Revoke(); }

ads::ConsentInformation& GDPRScript::Consent() const { return world().Ads().Consent(); }

void GDPRScript::LogError(const ads::FormError& error) const { world().Log().Error(error.ToString()); }

void GDPRScript::Start() {
    ads::ConsentDebugSettings debugSettings;
    debugSettings.debugGeography = ads::DebugGeography::EEA;
    ads::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = true;
    request.consentDebugSettings = debugSettings;
    Consent().Update(request, callbacks_.Guard([this](const std::optional<ads::FormError>& error) {
        OnConsentInfoUpdated(error);
    }));
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<ads::FormError>& error) {
    if (error) {
        LogError(*error);
        return;
    }
    if (Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    Consent().LoadConsentForm(callbacks_.Guard(
        [this](std::shared_ptr<ads::ConsentForm> form, const std::optional<ads::FormError>& error) {
            OnLoadConsentForm(std::move(form), error);
        }));
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<ads::ConsentForm> form,
                                   const std::optional<ads::FormError>& error) {
    if (error) {
        LogError(*error);
        return;
    }
    if (!form) {
        // The SDK promises a form whenever it reports no error; one that breaks the promise ends the flow.
        world().Log().Error("The consent form load delivered neither a form nor an error.");
        return;
    }
    // Stored before the status check, so a form that is not shown is still held; the next
    // successful load replaces it.
    _consentForm = std::move(form);
    // The status is read again after each load, which is what stops the show-and-reload loop once
    // consent is no longer required.
    if (Consent().GetConsentStatus() != ads::ConsentStatus::Required) return;
    _consentForm->Show(
        callbacks_.Guard([this](const std::optional<ads::FormError>& showError) { OnShowForm(showError); }));
}

void GDPRScript::OnShowForm(const std::optional<ads::FormError>& error) {
    if (error) {
        LogError(*error);
        return;
    }
    LoadConsentForm();
}

}  // namespace kerbside
