// One autopilot drive against the clock: before each frame it hands the autopilot's input to the
// bus, and says whether the drive goes on, arrived (at rest inside the volume), ran out of game time,
// lost its bus (destroyed, or the scene changed) or is stuck because game time stands still.
// The caller runs the frames, so a console can check its own expectations between them.
#pragma once

#include <string>

#include "Autopilot.h"
#include "engine/Ticks.h"

namespace kerbside {

class Runtime;

class AutopilotDrive {
  public:
    enum class State { Driving, Arrived, TimedOut, BusGone, TimeStandsStill };

    AutopilotDrive(Runtime& runtime, Autopilot autopilot, double timeoutSeconds);
    ~AutopilotDrive() { Release(); }
    AutopilotDrive(const AutopilotDrive&) = delete;
    AutopilotDrive& operator=(const AutopilotDrive&) = delete;

    State BeforeFrame();
    // Hands the pedals back to the player's devices.
    void Release();
    double GameSecondsTaken() const;
    // How a drive that did not arrive ended, for messages.
    std::string Describe(State state) const;

  private:
    static constexpr double kStillLimitSeconds = 10;  // unscaled seconds without game time passing

    Runtime& runtime_;
    Autopilot autopilot_;
    Ticks startScaled_;
    Ticks deadline_;
    Ticks lastScaled_;
    Ticks stillSince_;
};

}  // namespace kerbside
