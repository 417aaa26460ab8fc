/*
 * Eases a remembered horizontal direction toward the bus's rear and builds the pose from it. Only
 * the turn lags; the bus's position is followed at once.
 */
#include "ChaseCamera.h"

#include <cmath>

#include "platform/GameObject.h"

namespace kerbside {

namespace {

Vector3 Horizontal(Vector3 v) { return Vector3{v.x, 0, v.z}.Normalized(); }

}  // namespace

CameraPose ChaseCamera::Follow(const GameObject& bus, float seconds) {
    Vector3 behind = Horizontal(-bus.Forward());
    // A unit vector has squared length 1, so less than 0.5 means no usable heading, as when the
    // bus points straight up.
    if (behind.SquaredLength() < 0.5f) behind = initialised_ ? trailingDirection_ : Vector3{0, 0, -1};
    if (!initialised_) {
        trailingDirection_ = behind;
        initialised_ = true;
    } else {
        // Exponential catch-up: the same feel at any frame rate.
        const float blend = 1 - std::exp(-settings_.sharpness * seconds);
        const Vector3 mixed = Horizontal(Vector3::Lerp(trailingDirection_, behind, blend));
        // Near-opposite directions can cancel out when mixed; the old direction then stays.
        if (mixed.SquaredLength() > 0.5f) trailingDirection_ = mixed;
    }
    const Vector3 root = bus.Position();
    CameraPose pose;
    pose.position = root + trailingDirection_ * settings_.distance + Vector3{0, settings_.height, 0};
    const Vector3 target = root + Vector3{0, settings_.lookHeight, 0};
    pose.rotation = Quaternion::LookRotation(target - pose.position);
    return pose;
}

}  // namespace kerbside
