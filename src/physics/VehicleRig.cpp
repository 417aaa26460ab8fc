#include "VehicleRig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "BulletMath.h"
#include "CollisionGroups.h"
#include "PhysicsWorld.h"

namespace kerbside {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
constexpr float kPedalFlipSpeed = 0.5f;       // m/s: below this, "back" means reverse rather than brake
constexpr float kHoldSpeed = 0.4f;            // m/s: below this, an idle bus holds still
constexpr float kRollingResistance = 0.12f;   // m/s^2 of deceleration
constexpr float kAirDrag = 0.00035f;          // m/s^2 per (m/s)^2
constexpr float kLockAtTopSpeed = 0.45f;      // fraction of the lock left at top speed
constexpr float kSteerRateAtTopSpeed = 0.5f;  // fraction of the steering rate left at top speed
// A driver's hands on the wheel, in degrees of the driver's wheel per second: hand over hand at
// walking pace, a gentle correction by 50 km/h.
constexpr float kHandRateSlow = 1200;
constexpr float kHandRateFast = 400;
constexpr float kHandSlowSpeed = 5 / 3.6f;   // m/s
constexpr float kHandFastSpeed = 50 / 3.6f;  // m/s
// The steering assist: it wakes above a crawl, ignores the small drift of a tyre that grips, steers
// into a slide, brings the wheels back quicker and takes out part of the turn left once the hands
// are off, and never asks for more than a share of the lock, so the driver has the last word.
constexpr float kAssistSpeed = 2;                // m/s
constexpr float kSlideDeadZone = 1 * kDegToRad;  // of slip angle
constexpr float kSlideGain = 3;                  // steered into the slide, per unit of slip angle
constexpr float kStraightenGain = 0.5f;          // of the angle that would keep the turn going
constexpr float kAssistReturnShare = 2;          // the wheels run back this much quicker, hands off
constexpr float kAssistShareOfLock = 0.25f;
constexpr float kStepHeight = 0.08f;    // m: a rise under a wheel from one step to the next that is a kerb
constexpr float kStepSpeedLoss = 0.2f;  // of the speed, each time a wheel strikes a kerb's face
constexpr float kReverseForceShare = 0.6f;  // of first gear's force, in reverse
constexpr float kUpshiftShare = 0.92f;      // of a gear's top speed, where the next is taken
constexpr float kDownshiftShare = 0.7f;     // of the gear below's top speed, where it is taken back

// Rays for the wheels: every solid but the bus itself; trigger volumes are not road.
class NotSelfRayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    NotSelfRayCallback(const btVector3& from, const btVector3& to, const btCollisionObject& self)
        : ClosestRayResultCallback(from, to), self_(self) {
        m_collisionFilterGroup = collision::kDynamic;
        m_collisionFilterMask = collision::kSolidMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &self_ && ClosestRayResultCallback::needsCollision(proxy);
    }

  private:
    const btCollisionObject& self_;
};

}  // namespace

class VehicleRig::WheelRaycaster : public btVehicleRaycaster {
  public:
    WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}

    // Bullet casts every wheel's ray, in wheel order, each time it updates the vehicle; it keeps no
    // note of what a ray hit (each wheel's "ground object" is one fixed stand-in), so this does.
    void SetWheelCount(int wheels) { hits_.assign(static_cast<std::size_t>(std::max(1, wheels)), nullptr); }
    const btCollisionObject* HitOf(int wheel) const { return hits_[static_cast<std::size_t>(wheel)]; }

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const std::size_t wheel = next_++ % hits_.size();
        hits_[wheel] = nullptr;
        NotSelfRayCallback ray(from, to, chassis_);
        world_.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
        if (!body || !body->hasContactResponse()) return nullptr;
        hits_[wheel] = body;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btRigidBody*>(body);
    }

  private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
    std::vector<const btCollisionObject*> hits_ = {nullptr};
    std::size_t next_ = 0;
};

VehicleRig::VehicleRig(btDiscreteDynamicsWorld& world, btRigidBody& chassis,
                       const VehicleController& settings, Vector3 centerOfMass)
    : world_(world), chassis_(chassis), raycaster_(std::make_unique<WheelRaycaster>(world, chassis)) {
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &chassis_, raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    const float mass = chassis.getInvMass() > 0 ? 1 / chassis.getInvMass() : 1;
    const int wheels = static_cast<int>(settings.wheelPositions.size());
    steeredWheels_ = std::clamp(settings.steeredWheelCount, 0, wheels);
    for (int i = 0; i < wheels; ++i) {
        const Vector3 mount = settings.wheelPositions[static_cast<std::size_t>(i)] - centerOfMass;
        btWheelInfo& wheel = vehicle_->addWheel(ToBullet(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                                settings.suspensionRestLength, settings.wheelRadius, tuning,
                                                i < steeredWheels_);
        wheel.m_suspensionStiffness = settings.suspensionStiffness;
        wheel.m_wheelsDampingRelaxation = settings.suspensionDamping;
        wheel.m_wheelsDampingCompression = settings.suspensionCompression;
        wheel.m_frictionSlip = settings.frictionSlip;
        wheel.m_rollInfluence = settings.rollInfluence;
        wheel.m_maxSuspensionTravelCm = settings.suspensionRestLength * 100;
        // Bullet caps each wheel's spring force; the cap must carry the whole bus on a bump.
        wheel.m_maxSuspensionForce = mass * PhysicsWorld::kGravity * 2;
    }
    raycaster_->SetWheelCount(wheels);
    if (wheels > 0) {
        const auto [rear, front] =
            std::minmax_element(settings.wheelPositions.begin(), settings.wheelPositions.end(),
                                [](const Vector3& a, const Vector3& b) { return a.z < b.z; });
        wheelbase_ = std::max(1.0f, front->z - rear->z);
        rearAxle_ = rear->z - centerOfMass.z;
    }
    SetDriving(true);
}

VehicleRig::~VehicleRig() { SetDriving(false); }

void VehicleRig::SetDriving(bool driving) {
    if (driving == driving_) return;
    driving_ = driving;
    if (driving)
        world_.addAction(vehicle_.get());
    else
        world_.removeAction(vehicle_.get());
}

void VehicleRig::Apply(const VehicleController& settings, const VehicleInput& input, float seconds) {
    if (!driving_) return;
    const float speed = SpeedKmh() / 3.6f;
    float throttle = std::clamp(input.throttle, -1.0f, 1.0f);
    float brake = std::clamp(input.brake, 0.0f, 1.0f);
    if ((throttle < 0 && speed > kPedalFlipSpeed) || (throttle > 0 && speed < -kPedalFlipSpeed)) {
        brake = std::max(brake, std::fabs(throttle));
        throttle = 0;
    }
    if (throttle == 0 && std::fabs(speed) < kHoldSpeed) brake = 1;

    const int wheels = vehicle_->getNumWheels();
    const int driven = std::max(1, wheels - steeredWheels_);
    ChooseGear(settings, throttle, speed, seconds);
    const float force = DriveForce(settings, throttle, speed);
    // Bullet's brake is the largest impulse a wheel may take in one of the world's substeps.
    const float substep = seconds / PhysicsWorld::kSubsteps;
    const float brakeImpulse =
        settings.brakeForce * brake * substep / static_cast<float>(std::max(1, wheels));
    const float handbrakeImpulse =
        input.handbrake ? settings.brakeForce * substep / static_cast<float>(driven) : 0;

    const float steering = Steering(settings, input, speed, seconds);
    for (int i = 0; i < wheels; ++i) {
        const bool steered = i < steeredWheels_;
        vehicle_->setSteeringValue(steered ? steering : 0, i);
        vehicle_->applyEngineForce(steered ? 0 : force / static_cast<float>(driven), i);
        vehicle_->setBrake(steered ? brakeImpulse : std::max(brakeImpulse, handbrakeImpulse), i);
    }
    ApplyResistance(speed);
    StrikeSteps();
}

float VehicleRig::SpeedKmh() const {
    if (!driving_) return 0;
    const btVector3 forward = chassis_.getWorldTransform().getBasis().getColumn(2);
    return chassis_.getLinearVelocity().dot(forward) * 3.6f;
}

// The lock narrows and the wheel turns slower as speed grows, so a swerve at speed stays a swerve.
float VehicleRig::Steering(const VehicleController& settings, const VehicleInput& input, float speed,
                           float seconds) {
    const float topSpeed = settings.topSpeedKmh / 3.6f;
    const float speedShare = topSpeed > 0 ? std::clamp(std::fabs(speed) / topSpeed, 0.0f, 1.0f) : 0;
    const float fullLock = settings.steerLockDegrees * kDegToRad;
    const float lock = fullLock * (1 - (1 - kLockAtTopSpeed) * speedShare);
    float target = std::clamp(input.steer, -1.0f, 1.0f) * lock;
    if (input.steeringAssist) target = std::clamp(Assisted(target, input.steer, fullLock), -lock, lock);
    if (input.steerDevice == SteerDevice::Keys) {
        const float returnRate = settings.steerReturnRate * (input.steeringAssist ? kAssistReturnShare : 1);
        steering_ = KeySteering(settings, target, input.steer == 0, returnRate, speed, seconds);
        return steering_;
    }
    const float rate = settings.steerRate * (1 - (1 - kSteerRateAtTopSpeed) * speedShare);
    const float maxChange = fullLock * rate * seconds;
    steering_ += std::clamp(target - steering_, -maxChange, maxChange);
    return steering_;
}

// Turning out follows the hands; letting go (or turning the other way, which passes straight
// first) lets the wheels run back at the return rate, so a short press makes a short turn.
float VehicleRig::KeySteering(const VehicleController& settings, float target, bool handsOff,
                              float returnRate, float speed, float seconds) const {
    const bool outward = !handsOff && target * steering_ >= 0 && std::fabs(target) >= std::fabs(steering_);
    if (!outward) {
        // With the hands off, only the assist aims anywhere but straight, and it may aim past it.
        const float back = handsOff || target * steering_ > 0 ? target : 0;
        const float maxChange = settings.steerLockDegrees * kDegToRad * returnRate * seconds;
        return steering_ + std::clamp(back - steering_, -maxChange, maxChange);
    }
    const float pace =
        std::clamp((std::fabs(speed) - kHandSlowSpeed) / (kHandFastSpeed - kHandSlowSpeed), 0.0f, 1.0f);
    const float handRate = kHandRateSlow + (kHandRateFast - kHandRateSlow) * pace;
    const float maxChange = handRate / std::max(1.0f, settings.steerRatio) * kDegToRad * seconds;
    return steering_ + std::clamp(target - steering_, -maxChange, maxChange);
}

// A slide shows as the rear axle's path leaving the heading (in a turn that grips, the rear axle
// follows its wheels); the turn left after a turn shows as the body still swinging with the hands
// off. Both read from the chassis as it moves now.
float VehicleRig::Assisted(float target, float steer, float fullLock) const {
    const btMatrix3x3& basis = chassis_.getWorldTransform().getBasis();
    const btVector3 forward = basis.getColumn(2), right = basis.getColumn(0);
    const btVector3 spin = chassis_.getAngularVelocity();
    const btVector3 rear = chassis_.getLinearVelocity() + spin.cross(forward * rearAxle_);
    const float ahead = rear.dot(forward);
    if (ahead < kAssistSpeed) return target;
    const float slip = std::atan2(static_cast<float>(rear.dot(right)), ahead);
    float help = std::copysign(std::max(0.0f, std::fabs(slip) - kSlideDeadZone), slip) * kSlideGain;
    if (steer == 0) {
        const float swing = spin.cross(forward).dot(right);
        help -= kStraightenGain * std::atan(wheelbase_ * swing / ahead);
    }
    const float most = kAssistShareOfLock * fullLock;
    return target + std::clamp(help, -most, most);
}

float VehicleRig::SteerShare(const VehicleController& settings) const {
    const float fullLock = settings.steerLockDegrees * kDegToRad;
    return fullLock > 0 ? std::clamp(steering_ / fullLock, -1.0f, 1.0f) : 0;
}

// An automatic gearbox: up near the top of a gear (the drive cut while it shifts), down again
// when the bus has slowed well into the gear below; reverse is its own gear, neutral is at rest.
void VehicleRig::ChooseGear(const VehicleController& settings, float throttle, float speed, float seconds) {
    shiftLeft_ = std::max(0.0f, shiftLeft_ - seconds);
    if (throttle < 0 && speed < kPedalFlipSpeed) {
        gear_ = -1;
        return;
    }
    if (speed < -kPedalFlipSpeed) return;  // still rolling back: reverse until it stops
    if (throttle <= 0 && std::fabs(speed) < kHoldSpeed) {
        gear_ = 0;
        return;
    }
    const int gears = static_cast<int>(settings.gearTopSpeedsKmh.size());
    gear_ = std::clamp(gear_, 1, std::max(1, gears));
    if (gears == 0) return;
    const float kmh = speed * 3.6f;
    const auto top = [&](int gear) { return settings.gearTopSpeedsKmh[static_cast<std::size_t>(gear - 1)]; };
    if (gear_ < gears && throttle > 0 && kmh > kUpshiftShare * top(gear_)) {
        ++gear_;
        shiftLeft_ = settings.shiftSeconds;
    } else if (gear_ > 1 && kmh < kDownshiftShare * top(gear_ - 1)) {
        --gear_;
    }
}

float VehicleRig::Slip() const {
    if (!driving_) return 0;
    float grip = 1;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i)
        grip = std::min(grip, static_cast<float>(vehicle_->getWheelInfo(i).m_skidInfo));
    return std::clamp(1 - grip, 0.0f, 1.0f);
}

float VehicleRig::DriveForce(const VehicleController& settings, float throttle, float speed) const {
    // Full force up to 90 % of the limit, fading to none at it: the governor of a city bus. A higher
    // gear gives less force than the one below, though not in the full ratio: the torque converter
    // of a bus's automatic gearbox fills the gap.
    auto governed = [](float limitKmh, float forwardSpeed) {
        const float limit = limitKmh / 3.6f;
        return limit <= 0 ? 0.0f : std::clamp((limit - forwardSpeed) / (0.1f * limit), 0.0f, 1.0f);
    };
    if (throttle < 0)
        return settings.engineForce * kReverseForceShare * throttle *
               governed(settings.reverseSpeedKmh, -speed);
    if (throttle <= 0 || shiftLeft_ > 0) return 0;
    float force = settings.engineForce;
    const std::vector<float>& gears = settings.gearTopSpeedsKmh;
    if (gear_ > 1 && !gears.empty() && gears[static_cast<std::size_t>(gear_ - 1)] > 0)
        force *= std::sqrt(gears.front() / gears[static_cast<std::size_t>(gear_ - 1)]);
    if (settings.enginePowerKw > 0)
        force = std::min(force, settings.enginePowerKw * 1000 / std::max(speed, 1.0f));
    return force * throttle * governed(settings.topSpeedKmh, speed);
}

// A wheel that meets a kerb's face climbs it at once in the raycast model; the blow the tyre takes
// instead costs the bus a share of its speed, so a kerb is a step that slows it, not a ramp. A step
// is a rise onto another body: Bullet's ray against one large box (the ground) lands up to a few
// centimetres off its face, and such a rise on the same body must not cost the bus its speed.
void VehicleRig::StrikeSteps() {
    const int wheels = vehicle_->getNumWheels();
    groundHeights_.resize(static_cast<std::size_t>(wheels), std::numeric_limits<float>::quiet_NaN());
    groundBodies_.resize(static_cast<std::size_t>(wheels), nullptr);
    int strikes = 0;
    for (int i = 0; i < wheels; ++i) {
        const btWheelInfo& wheel = vehicle_->getWheelInfo(i);
        float& last = groundHeights_[static_cast<std::size_t>(i)];
        const btCollisionObject*& lastBody = groundBodies_[static_cast<std::size_t>(i)];
        const bool contact = wheel.m_raycastInfo.m_isInContact;
        const float now =
            contact ? wheel.m_raycastInfo.m_contactPointWS.y() : std::numeric_limits<float>::quiet_NaN();
        const btCollisionObject* body = contact ? raycaster_->HitOf(i) : nullptr;
        if (!std::isnan(last) && !std::isnan(now) && now - last > kStepHeight && body != lastBody) ++strikes;
        last = now;
        lastBody = body;
    }
    if (strikes == 0) return;
    const btVector3 velocity = chassis_.getLinearVelocity();
    const btVector3 flat(velocity.x(), 0, velocity.z());
    chassis_.setLinearVelocity(velocity -
                               flat * std::min(1.0f, kStepSpeedLoss * static_cast<float>(strikes)));
}

void VehicleRig::ApplyResistance(float speed) {
    const btVector3 velocity = chassis_.getLinearVelocity();
    const float magnitude = velocity.length();
    if (magnitude < 0.05f || std::fabs(speed) < 0.05f) return;
    if (chassis_.getInvMass() <= 0) return;
    const float mass = 1 / chassis_.getInvMass();
    const float deceleration = kRollingResistance + kAirDrag * magnitude * magnitude;
    chassis_.applyCentralForce(-velocity / magnitude * (mass * deceleration));
}

}  // namespace kerbside
