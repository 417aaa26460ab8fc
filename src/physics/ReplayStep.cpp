/*
 * Squeezes a step's driving input into small integers and a byte of flags, and opens it again. The
 * rounding loses a little, but an input opened from a step made here packs to that same step.
 */
#include <cmath>

#include "Replay.h"

namespace kerbside {

namespace {

float Clamped(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

}  // namespace

Replay::Step Replay::Step::From(const VehicleInput& input) {
    Step step;
    // Clamped before scaling, so the result fits the byte and full left and full right weigh the
    // same: 0.5 becomes 64, which Input reads as about 0.504.
    step.throttle = static_cast<std::int8_t>(std::lround(Clamped(input.throttle, -1, 1) * 127));
    step.brake = static_cast<std::uint8_t>(std::lround(Clamped(input.brake, 0, 1) * 255));
    step.steer = static_cast<std::int8_t>(std::lround(Clamped(input.steer, -1, 1) * 127));
    step.flags = static_cast<std::uint8_t>((input.handbrake ? kHandbrake : 0) | (input.horn ? kHorn : 0) |
                                           (input.steerDevice == SteerDevice::Analogue ? kAnalogue : 0) |
                                           (input.steeringAssist ? kAssist : 0));
    return step;
}

VehicleInput Replay::Step::Input() const {
    VehicleInput input;
    input.throttle = throttle / 127.0f;
    input.brake = brake / 255.0f;
    input.steer = steer / 127.0f;
    input.handbrake = flags & kHandbrake;
    input.horn = flags & kHorn;
    input.steerDevice = flags & kAnalogue ? SteerDevice::Analogue : SteerDevice::Keys;
    input.steeringAssist = flags & kAssist;
    return input;
}

}  // namespace kerbside
