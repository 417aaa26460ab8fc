#include "ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/SolidSweep.h"
#include "platform/VehicleGauge.h"

namespace kerbside {

namespace {

Vector3 Horizontal(Vector3 v) { return Vector3{v.x, 0, v.z}.Normalized(); }

constexpr float kShakeSeconds = 0.5f;
constexpr float kWobbleHz = 17;

}  // namespace

Vector3 ChaseCamera::WantedSide(const GameObject& bus) const {
    const Rigidbody* body = bus.GetComponent<Rigidbody>();
    if (body && body->isKinematic) {
        const float round = settings_.kerbSideDegrees * 3.14159265f / 180;
        return Horizontal(bus.Right() * std::sin(round) - bus.Forward() * std::cos(round));
    }
    const VehicleGauge* gauge = bus.GetComponent<VehicleGauge>();
    const bool reversing = gauge && gauge->gear < 0;
    return Horizontal(reversing ? bus.Forward() : -bus.Forward());
}

CameraPose ChaseCamera::Follow(const GameObject& bus, float seconds, SolidSweep* solids) {
    Vector3 behind = WantedSide(bus);
    if (behind.SquaredLength() < 0.5f) behind = initialised_ ? trailingDirection_ : Vector3{0, 0, -1};
    if (!initialised_) {
        trailingDirection_ = behind;
        reach_ = 1;
        initialised_ = true;
    } else {
        // Exponential catch-up of the heading angle, the same feel at any frame rate; turning by
        // the angle (not blending vectors) also swings right round when reverse flips the side.
        const float blend = 1 - std::exp(-settings_.sharpness * seconds);
        const float now = std::atan2(trailingDirection_.x, trailingDirection_.z);
        const float turn = std::remainder(std::atan2(behind.x, behind.z) - now, 6.2831853f);
        const float swung = now + turn * blend;
        trailingDirection_ = {std::sin(swung), 0, std::cos(swung)};
    }
    const Vector3 root = bus.Position();
    const Vector3 target = root + Vector3{0, settings_.lookHeight, 0};
    const Vector3 wanted = root + trailingDirection_ * settings_.distance + Vector3{0, settings_.height, 0};
    const float reach = Reach(bus, target, wanted, seconds, solids);
    CameraPose pose;
    // Pulled in close to a wall the camera shakes less, so the shake never carries it into the wall.
    pose.position = target + (wanted - target) * reach + Shake(bus, seconds) * reach;
    pose.rotation = Quaternion::LookRotation(target - pose.position);
    return pose;
}

// In at once, so no frame shows the inside of a wall; out gently, so passing a post does not
// make the view jump in and out.
float ChaseCamera::Reach(const GameObject& bus, Vector3 from, Vector3 to, float seconds, SolidSweep* solids) {
    const float clear = solids ? solids->ClearShare(from, to, settings_.clearance, bus) : 1;
    if (clear < reach_)
        reach_ = clear;
    else
        reach_ += (clear - reach_) * (1 - std::exp(-settings_.easeOut * seconds));
    return reach_;
}

Vector3 ChaseCamera::Shake(const GameObject& bus, float seconds) {
    const VehicleGauge* gauge = bus.GetComponent<VehicleGauge>();
    const Rigidbody* body = bus.GetComponent<Rigidbody>();
    // A frozen bus (parked, boarding) reads 0 at once: that is no blow.
    const bool frozen = body && body->isKinematic;
    const float speed = gauge && !frozen ? std::fabs(gauge->speedKmh) : 0;
    const float lost = lastSpeedKmh_ - speed;
    lastSpeedKmh_ = speed;
    if (!frozen && seconds > 0 && lost > kHitKmhPerSecond * seconds) {
        shake_ = std::max(shake_, std::min(1.0f, lost / kFullShakeKmh));
        shakeClock_ = 0;
    } else {
        shake_ = std::max(0.0f, shake_ - seconds / kShakeSeconds);
    }
    shakeClock_ += seconds;
    if (shake_ <= 0) return {};
    const float phase = shakeClock_ * kWobbleHz * 6.2831853f;
    const float size = settings_.shakeMetres * shake_;
    return {size * std::sin(phase), size * 0.6f * std::cos(phase * 1.3f),
            size * 0.4f * std::sin(phase * 0.7f)};
}

}  // namespace kerbside
