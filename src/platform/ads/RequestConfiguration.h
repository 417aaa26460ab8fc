// The SDK-wide settings applied to every later ad request. A setting left alone stays unspecified,
// so the network applies its own default.
#pragma once

#include <optional>

namespace kerbside::ads {

class RequestConfiguration {
  public:
    // Marks requests as coming from users under the age of consent.
    RequestConfiguration& SetTagForUnderAgeOfConsent(bool tagged) {
        tagForUnderAgeOfConsent_ = tagged;
        return *this;
    }
    std::optional<bool> TagForUnderAgeOfConsent() const { return tagForUnderAgeOfConsent_; }

  private:
    std::optional<bool> tagForUnderAgeOfConsent_;
};

}  // namespace kerbside::ads
