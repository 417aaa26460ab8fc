/*
 * Works out from the screen's density how large a control must be and how far the touch controls
 * may grow.
 */
#include "TouchScale.h"

#include <algorithm>

namespace kerbside {

namespace {

constexpr float kMillimetresPerInch = 25.4f;

}  // namespace

float TouchScale::LeastControlPixels(float dotsPerInch, float pixelDensity) {
    if (dotsPerInch >= kPhoneDotsPerInch) return kLeastCssPixels / kIndependentPixelsPerInch * dotsPerInch;
    if (dotsPerInch > 0) return kThumbMillimetres / kMillimetresPerInch * dotsPerInch;
    return kLeastCssPixels * std::max(pixelDensity, 1.0f);
}

float TouchScale::For(float pixelsPerUnit, float dotsPerInch, Point2 safeHalf) {
    if (dotsPerInch <= 0 || pixelsPerUnit <= 0) return 1;
    const float smallestMillimetres =
        kSmallestControlUnits * pixelsPerUnit / dotsPerInch * kMillimetresPerInch;
    const float wanted = kThumbMillimetres / smallestMillimetres;
    const float room = std::min(2 * safeHalf.y / kColumnUnits, safeHalf.x / kHalfRowUnits);
    // At 0.5 pixels a unit and 250 dots an inch, 6.6 mm asks for 1.36, but a safe half of 960 x
    // 540 leaves 1.08. The inner max keeps the upper bound from falling below 1, which clamp
    // requires.
    return std::clamp(wanted, 1.0f, std::max(1.0f, std::min(kMost, room)));
}

}  // namespace kerbside
