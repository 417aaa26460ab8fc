/*
 * Runs an autopilot against two clocks: scaled game time sets the deadline, and unscaled time
 * notices when game time has stopped. A BeforeFrame that returns Driving leaves that frame's input
 * in the bus's override, so it has to run before the frame that is to use it. The override then
 * stays until Release or the destructor clears it.
 */
#include "AutopilotDrive.h"

#include <cstdio>

#include "engine/Runtime.h"

namespace kerbside {

AutopilotDrive::AutopilotDrive(Runtime& runtime, Autopilot autopilot, double timeoutSeconds)
    : runtime_(runtime),
      autopilot_(std::move(autopilot)),
      startScaled_(runtime.ScaledNow()),
      deadline_(runtime.ScaledNow() + SecondsToTicks(timeoutSeconds)),
      lastScaled_(runtime.ScaledNow()),
      stillSince_(runtime.UnscaledNow()) {}

AutopilotDrive::State AutopilotDrive::BeforeFrame() {
    // Any move of game time restarts the stillness watch. While the game is paused the scaled
    // deadline cannot come nearer, so this watch is what ends such a drive.
    if (runtime_.ScaledNow() != lastScaled_) {
        lastScaled_ = runtime_.ScaledNow();
        stillSince_ = runtime_.UnscaledNow();
    }
    const std::optional<VehicleInput> input = autopilot_.Drive();
    if (!input) return State::BusGone;
    // Tested before the deadline, so a bus that comes to rest in the very frame the time runs out
    // still counts as arrived.
    if (autopilot_.Arrived()) {
        Release();
        return State::Arrived;
    }
    if (runtime_.ScaledNow() >= deadline_) return State::TimedOut;
    if (runtime_.UnscaledNow() - stillSince_ > SecondsToTicks(kStillLimitSeconds))
        return State::TimeStandsStill;
    // The autopilot aims the wheels where its path wants them, as a hand on a wheel does.
    autopilot_.Bus()->overrideInput = *input;
    // Set after the assignment, which replaces the whole override.
    autopilot_.Bus()->overrideInput->steerDevice = SteerDevice::Analogue;
    return State::Driving;
}

void AutopilotDrive::Release() {
    if (VehicleController* bus = autopilot_.Bus().Get()) bus->overrideInput.reset();
}

double AutopilotDrive::GameSecondsTaken() const {
    return TicksToSeconds(runtime_.ScaledNow() - startScaled_);
}

std::string AutopilotDrive::Describe(State state) const {
    char metres[32];
    std::snprintf(metres, sizeof metres, "%.1f", autopilot_.RemainingMetres());
    switch (state) {
        case State::Arrived:
            return "at rest inside the volume";
        case State::TimedOut:
            return std::string("still ") + metres + " m away along the route at the time-out";
        case State::BusGone:
            return "the bus gone";
        case State::TimeStandsStill:
            return "game time standing still";
        case State::Driving:
            break;
    }
    return "still driving";
}

}  // namespace kerbside
