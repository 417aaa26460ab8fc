#include "WorldScaling.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

namespace {

// A frame this long is a hitch (a scene loading, the tab coming back), not the drawing's cost.
constexpr double kHitchSeconds = 0.25;
constexpr double kJudgedSeconds = 1;
constexpr double kSlowerThan = 1.2 * WorldScaling::kTargetFrameSeconds;   // under 50 fps
constexpr double kFasterThan = 1.08 * WorldScaling::kTargetFrameSeconds;  // about 55 fps and up
constexpr double kLeastBetweenChanges = 2;
constexpr double kFastBeforeRising = 5;
constexpr double kTooSlowRemembered = 30;

float Rounded(float scale) { return std::round(scale * 100) / 100; }

}  // namespace

WorldScaling WorldScaling::ForSetting(int setting, int quality, bool adaptiveByDefault) {
    if (setting == kAdaptive) return Adaptive();
    if (setting >= 50 && setting <= 100) return Fixed(static_cast<float>(setting) / 100);
    if (setting != kPlatformChoice) return Fixed(1);
    if (quality <= 0) return Adaptive(kMostAtLowQuality);
    if (quality == 1 || adaptiveByDefault) return Adaptive();
    return Fixed(1);
}

WorldScaling WorldScaling::Fixed(float scale) { return {std::clamp(scale, kLeast, 1.0f), false}; }

WorldScaling WorldScaling::Adaptive(float most) { return {std::clamp(most, kLeast, 1.0f), true}; }

void WorldScaling::SetDrawable(int width, int height) {
    if (!adaptive_ || width <= 0 || height <= 0) return;
    const double pixels = static_cast<double>(width) * height;
    least_ = Rounded(
        std::clamp(static_cast<float>(std::sqrt(kLeastPixels / pixels)), kLeastOnDenseScreens, kLeast));
    scale_ = std::max(scale_, least_);
}

void WorldScaling::FrameEnded(double seconds) {
    if (!adaptive_ || seconds <= 0 || seconds >= kHitchSeconds) return;
    windowSeconds_ += seconds;
    ++windowFrames_;
    if (windowSeconds_ < kJudgedSeconds) return;
    const double judged = windowSeconds_;
    const double mean = windowSeconds_ / windowFrames_;
    windowSeconds_ = 0;
    windowFrames_ = 0;
    sinceChange_ += judged;
    tooSlowFor_ += judged;
    if (tooSlow_ && tooSlowFor_ > kTooSlowRemembered) tooSlow_.reset();
    fastFor_ = mean < kFasterThan ? fastFor_ + judged : 0;
    Judge(mean);
}

// The drawing's cost goes with the pixel count, the square of the scale: a step of a tenth in
// each axis is about a fifth of the pixels, enough for most slow frames without a jump.
void WorldScaling::Judge(double meanSeconds) {
    if (sinceChange_ < kLeastBetweenChanges) return;
    if (meanSeconds > kSlowerThan && scale_ > least_) {
        tooSlow_ = tooSlow_ ? std::min(*tooSlow_, scale_) : scale_;
        tooSlowFor_ = 0;
        scale_ = scale_ > kMostBelowFull ? kMostBelowFull : Rounded(std::max(least_, scale_ - kStep));
        sinceChange_ = 0;
        fastFor_ = 0;
        return;
    }
    float higher = Rounded(std::min(most_, scale_ + kStep / 2));
    if (higher > kMostBelowFull) higher = most_;
    if (fastFor_ >= kFastBeforeRising && higher > scale_ && (!tooSlow_ || higher < *tooSlow_)) {
        scale_ = higher;
        sinceChange_ = 0;
        fastFor_ = 0;
    }
}

}  // namespace kerbside
