// The local SDK's settings file (assets/ads.json): a flat JSON object of strings.
//   "latencySeconds"          how long each load takes, e.g. "0.1"
//   "banner", "interstitial", "rewarded"
//                             how every load of that kind ends: fill, no-fill, error[:MESSAGE],
//                             error-with-ad[:MESSAGE]
//   "consentFormAvailable"    "true" or "false"
// A missing file or key keeps the built-in default; a bad value is an error line and keeps it too.
#pragma once

#include <string>

#include "AdsimPlan.h"
#include "LocalConsentInformation.h"
#include "platform/DebugLog.h"

namespace kerbside::adsim {

void ReadAdsimSettings(const std::string& file, AdsimPlan& plan, LocalConsentInformation& consent,
                       DebugLog& log);

}  // namespace kerbside::adsim
