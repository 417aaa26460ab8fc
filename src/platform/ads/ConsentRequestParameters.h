// What one consent information update asks for.
#pragma once

#include "ConsentDebugSettings.h"

namespace kerbside::ads {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

}  // namespace kerbside::ads
