/*
 * Lowers a frame rate in a straight line once the noted UI hash has stayed the same for a while.
 */
#include "IdlePacing.h"

#include <algorithm>

namespace kerbside {

namespace {

constexpr double kLivelySeconds = 8;
constexpr double kEasingSeconds = 4;
constexpr float kIdleFramesPerSecond = 0.75f;

}  // namespace

void IdlePacing::Saw(std::uint64_t contentHash, Clock::time_point now) {
    if (contentHash == contentHash_) return;
    contentHash_ = contentHash;
    livelySince_ = now;
}

float IdlePacing::Rate(float framesPerSecond, Clock::time_point now) const {
    // Easing would raise a rate already below the idle one.
    if (framesPerSecond <= kIdleFramesPerSecond) return framesPerSecond;
    const double still = std::chrono::duration<double>(now - livelySince_).count();
    // Ten still seconds give (10 - 8) / 4 = 0.5, so a rate of 30 becomes 15.375.
    const double eased = std::clamp((still - kLivelySeconds) / kEasingSeconds, 0.0, 1.0);
    return static_cast<float>(framesPerSecond + (kIdleFramesPerSecond - framesPerSecond) * eased);
}

}  // namespace kerbside
