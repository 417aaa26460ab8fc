#include "VehicleSounds.h"

#include <algorithm>
#include <cmath>

#include "VehicleController.h"
#include "platform/SoundPlayer.h"

namespace kerbside {

namespace {

constexpr float kRestKmh = 0.5f;
// Tyres squeal as they start to slide; Bullet's friction gives the sideways slide of a hard turn,
// but its brakes never lock a wheel, so hard braking at speed stands in for that slide.
constexpr float kSquealFromSlip = 0.25f;
constexpr float kSquealBrakeKmh = 20;

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

void EngineLoops(SoundPlayer& sound, GameObject& bus, const VehicleController& vehicle) {
    const float rpm = VehicleSounds::RpmAt(vehicle.speedKmh, vehicle.gear, vehicle.gearTopSpeedsKmh);
    const float pitch = rpm / VehicleSounds::kIdleRpm * vehicle.engineNote;
    const float throttle = std::clamp(std::abs(vehicle.appliedInput.throttle), 0.0f, 1.0f);
    const float high = Smooth((rpm - 1300) / 700);
    const float load = throttle * (1 - high);
    const float idle = (1 - throttle) * (1 - high);
    // Each loop keeps a trace of gain, so none stops and restarts from its beginning (a click) as
    // the fade passes through it.
    constexpr float kTrace = 0.03f;
    sound.SetLoop(SoundId::EngineIdle, bus, kTrace + 0.6f * idle, pitch);
    sound.SetLoop(SoundId::EngineLoad, bus, kTrace + 0.7f * load, pitch);
    sound.SetLoop(SoundId::EngineHigh, bus, kTrace + 0.6f * high * (0.5f + 0.5f * throttle), pitch);
}

}  // namespace

float VehicleSounds::RpmAt(float speedKmh, int gear, const std::vector<float>& gearTopSpeedsKmh) {
    if (gear == 0 || gearTopSpeedsKmh.empty()) return kIdleRpm;
    // Reverse runs through the first gear's band.
    const std::size_t g =
        gear < 0 ? 1 : std::min<std::size_t>(static_cast<std::size_t>(gear), gearTopSpeedsKmh.size());
    const float low = g == 1 ? 0 : gearTopSpeedsKmh[g - 2];
    const float top = gearTopSpeedsKmh[g - 1];
    if (top <= low) return kIdleRpm;
    const float floorRpm = g == 1 ? kIdleRpm : std::max(kIdleRpm, kRedlineRpm * low / top);
    const float within = std::clamp((std::abs(speedKmh) - low) / (top - low), 0.0f, 1.0f);
    return floorRpm + within * (kRedlineRpm - floorRpm);
}

void VehicleSounds::Step(SoundPlayer& sound, VehicleController& vehicle) {
    GameObject& bus = vehicle.Owner();
    EngineLoops(sound, bus, vehicle);
    const float speed = std::abs(vehicle.speedKmh);
    const VehicleInput& input = vehicle.appliedInput;
    const bool resting = speed < kRestKmh;
    if (resting && !vehicle.atRest) sound.Play(SoundId::AirBrake, &bus, 0.8f);
    if (input.handbrake && resting && !vehicle.atRest) sound.Play(SoundId::ParkingBrake, &bus);
    vehicle.atRest = resting;
    const bool reversing = vehicle.speedKmh < -kRestKmh || (input.throttle < 0 && resting);
    sound.SetLoop(SoundId::ReverseBeep, bus, reversing ? 0.5f : 0);
    const float sliding = Smooth((vehicle.tyreSlip - kSquealFromSlip) / 0.4f);
    const float braking = std::clamp(input.brake * Smooth((speed - kSquealBrakeKmh) / 20) - 0.3f, 0.0f, 1.0f);
    const float squeal = std::max(sliding, braking);
    sound.SetLoop(SoundId::TyreSqueal, bus, 0.6f * squeal, 0.9f + 0.2f * squeal);
    sound.SetLoop(SoundId::Horn, bus, input.horn ? 0.9f : 0);
}

}  // namespace kerbside
