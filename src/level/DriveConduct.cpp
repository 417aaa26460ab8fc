#include "DriveConduct.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

namespace kerbside {

namespace {

constexpr float kSmoothingSeconds = 0.2f;
// A harsh move ends when the smoothed acceleration falls below this share of its threshold.
constexpr float kEasedShare = 0.6f;
constexpr const char* kWheels[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
// Creeping the last metres into a bay, a firm stop loses too little speed to throw anyone.
constexpr float kBrakingFromSpeed = 3;  // m/s, about 11 km/h
// A tyre is about 0.3 m wide: its middle this far over the kerb's edge means the wheel climbed it.
// Less is the rear wheel's graze of a corner that a long bus cuts on a tight turn.
constexpr float kClimbedBy = 0.15f;

}  // namespace

void DriveConduct::Watch(const GameObject& bus, float deltaTime, const KerbGrid& kerbs,
                         const std::vector<Ref<TrafficLight>>& lights) {
    const Rigidbody* body = bus.GetComponent<Rigidbody>();
    if (!body || body->isKinematic || deltaTime <= 0) {
        watching_ = false;
        return;
    }
    if (watching_) {
        WatchSpeed(bus, deltaTime);
        WatchLights(bus.Position(), lights);
    } else {
        lastSpeed_ = Vector3::Dot(body->velocity, bus.Forward());
        smoothed_ = 0;
    }
    WatchKerbs(bus, kerbs);
    lastPosition_ = bus.Position();
    watching_ = true;
}

void DriveConduct::WatchSpeed(const GameObject& bus, float deltaTime) {
    const float speed = Vector3::Dot(bus.GetComponent<Rigidbody>()->velocity, bus.Forward());
    // Positive when the bus gathers speed the way it moves, forward or in reverse; nothing at rest.
    const float moving = speed + lastSpeed_;
    const float way = moving > 0 ? 1.0f : (moving < 0 ? -1.0f : 0.0f);
    const float pullNow = way * (speed - lastSpeed_) / deltaTime;
    lastSpeed_ = speed;
    smoothed_ += (pullNow - smoothed_) * std::min(1.0f, deltaTime / kSmoothingSeconds);
    const float pull = smoothed_;
    if (!braking_ && -pull > kHarshBraking && std::fabs(speed) > kBrakingFromSpeed) {
        braking_ = true;
        ++counts_.harshBrakings;
    } else if (braking_ && -pull < kHarshBraking * kEasedShare) {
        braking_ = false;
    }
    if (!accelerating_ && pull > kHarshAcceleration) {
        accelerating_ = true;
        ++counts_.harshAccelerations;
    } else if (accelerating_ && pull < kHarshAcceleration * kEasedShare) {
        accelerating_ = false;
    }
}

// One strike per mounting: the first wheel onto a kerb counts, and the bus must have all its wheels
// back on the road before the next.
void DriveConduct::WatchKerbs(const GameObject& bus, const KerbGrid& kerbs) {
    bool anyOnKerb = false;
    bool anyWheel = false;
    for (const char* name : kWheels)
        if (const GameObject* wheel = bus.FindChild(name)) {
            anyWheel = true;
            anyOnKerb = anyOnKerb || OnKerb(wheel->Position(), kerbs);
        }
    if (!anyWheel) anyOnKerb = OnKerb(bus.Position(), kerbs);
    if (anyOnKerb && !onKerb_ && watching_) ++counts_.kerbStrikes;
    onKerb_ = anyOnKerb;
}

void DriveConduct::WatchLights(Vector3 position, const std::vector<Ref<TrafficLight>>& lights) {
    for (const Ref<TrafficLight>& light : lights)
        if (const TrafficLight* crossing = light.Get();
            crossing && crossing->Owner().ActiveInHierarchy() && crossing->RanRed(lastPosition_, position))
            ++counts_.redLightsRun;
}

bool DriveConduct::OnKerb(Vector3 point, const KerbGrid& kerbs) {
    if (kerbs.blockSpacing <= 0) return false;
    const float column = std::floor(point.x / kerbs.blockSpacing);
    const float row = std::floor(point.z / kerbs.blockSpacing);
    if (column < 0 || row < 0 || column >= kerbs.blocksPerSide || row >= kerbs.blocksPerSide) return false;
    const float half = kerbs.kerbSquare / 2 - kClimbedBy;
    return std::fabs(point.x - (column + 0.5f) * kerbs.blockSpacing) < half &&
           std::fabs(point.z - (row + 0.5f) * kerbs.blockSpacing) < half;
}

}  // namespace kerbside
