// What a bus sounds like from its state after each physics step: the diesel's idle, load and
// high-revs loops cross-faded and pitched from the engine speed of a simple gearbox (so the note
// rises with road speed and drops at each change up), the air brake's sigh as it comes to rest, the
// reverse beeper, tyre squeal as the tyres slide (and under hard braking), and the horn while held.
#pragma once

#include <vector>

namespace kerbside {

class SoundPlayer;
class VehicleController;

class VehicleSounds {
  public:
    // Engine speed in revolutions a minute at a road speed in the gearbox's gear (-1 reverse,
    // 0 neutral, 1 and up forward), for a box whose gears top out at `gearTopSpeedsKmh`: the revs
    // climb from where the change up left them to the redline at the gear's top speed.
    static float RpmAt(float speedKmh, int gear, const std::vector<float>& gearTopSpeedsKmh);
    static constexpr float kIdleRpm = 700;
    static constexpr float kRedlineRpm = 2100;

    // After one physics step of the vehicle.
    static void Step(SoundPlayer& sound, VehicleController& vehicle);
};

}  // namespace kerbside
