#include "DeviceTilt.h"

#include <cmath>
#include <numbers>

namespace kerbside {

namespace {

// Within about 6 degrees of flat, what is left of gravity in the screen's plane is noise.
constexpr float kLeastInPlaneShare = 0.1f;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

}  // namespace

std::optional<float> TiltDegrees(DeviceGravity gravity, int screenAngleDegrees) {
    const float length = std::sqrt(gravity.x * gravity.x + gravity.y * gravity.y + gravity.z * gravity.z);
    const float inPlane = std::hypot(gravity.x, gravity.y);
    if (length <= 0 || inPlane < kLeastInPlaneShare * length) return std::nullopt;
    // Gravity on the screen's axes as the player sees them.
    const double angle = screenAngleDegrees * kRadiansPerDegree;
    const double c = std::cos(angle), s = std::sin(angle);
    const double screenX = gravity.x * c - gravity.y * s;
    const double screenY = gravity.x * s + gravity.y * c;
    // Lowering the right edge turns the sky toward the screen's left.
    return static_cast<float>(std::atan2(-screenX, screenY) / kRadiansPerDegree);
}

DeviceGravity GravityFromOrientation(double betaDegrees, double gammaDegrees) {
    const double beta = betaDegrees * kRadiansPerDegree, gamma = gammaDegrees * kRadiansPerDegree;
    return {static_cast<float>(-std::cos(beta) * std::sin(gamma)), static_cast<float>(std::sin(beta)),
            static_cast<float>(std::cos(beta) * std::cos(gamma))};
}

}  // namespace kerbside
