// The errors the local SDK reports, with the codes the network's SDK uses for the same failures.
#pragma once

#include <string>

#include "platform/ads/AdError.h"

namespace kerbside::adsim {

inline constexpr const char* kErrorDomain = "com.kerbside.adsim";
inline constexpr int kInternalErrorCode = 0;
inline constexpr int kNoFillCode = 3;
inline constexpr int kAlreadyShownCode = 1;
inline constexpr int kAnotherAdShowingCode = 3;
inline constexpr const char* kNoFillMessage = "No fill.";

inline ads::AdError MakeAdError(int code, std::string message) {
    return ads::AdError(code, kErrorDomain, std::move(message));
}

}  // namespace kerbside::adsim
