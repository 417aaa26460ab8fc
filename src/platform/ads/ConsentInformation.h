// The consent facility: what the user agreed to, whether a form must be shown, and loading that form.
// Callbacks run on the SDK's thread. Update touches the player's stored settings, so call it on the
// main thread; the other operations may be called from any thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ConsentForm.h"
#include "ConsentRequestParameters.h"
#include "ConsentStatus.h"
#include "FormError.h"

namespace kerbside::ads {

class ConsentInformation {
  public:
    using UpdateCallback = std::function<void(const std::optional<FormError>&)>;
    using FormLoadCallback =
        std::function<void(std::shared_ptr<ConsentForm>, const std::optional<FormError>&)>;

    virtual ~ConsentInformation() = default;
    virtual void Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    // Delivers a form whenever it delivers no error.
    virtual void LoadConsentForm(FormLoadCallback onLoaded) = 0;
};

}  // namespace kerbside::ads
