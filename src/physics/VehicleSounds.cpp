#include "VehicleSounds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "VehicleController.h"
#include "platform/SoundPlayer.h"

namespace kerbside {

namespace {

constexpr float kRedlineRpm = 2100;
// The road speed at which each gear reaches the redline and the box changes up.
constexpr std::array<float, 4> kGearTopKmh = {14, 27, 42, 64};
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
    const VehicleSounds::Revs revs = VehicleSounds::RevsAt(std::abs(vehicle.speedKmh));
    const float pitch = revs.rpm / VehicleSounds::kIdleRpm * vehicle.engineNote;
    const float throttle = std::clamp(std::abs(vehicle.appliedInput.throttle), 0.0f, 1.0f);
    const float high = Smooth((revs.rpm - 1300) / 700);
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

VehicleSounds::Revs VehicleSounds::RevsAt(float speedKmh) {
    float low = 0;
    for (std::size_t g = 0; g < kGearTopKmh.size(); ++g) {
        const float top = kGearTopKmh[g];
        if (speedKmh < top || g + 1 == kGearTopKmh.size()) {
            // From the previous change's speed the revs climb from where the change left them.
            const float floorRpm = g == 0 ? kIdleRpm : kRedlineRpm * low / top;
            const float within = std::clamp((speedKmh - low) / (top - low), 0.0f, 1.0f);
            return {std::max(kIdleRpm, floorRpm + within * (kRedlineRpm - floorRpm)),
                    static_cast<int>(g) + 1};
        }
        low = top;
    }
    return {kIdleRpm, 1};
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
