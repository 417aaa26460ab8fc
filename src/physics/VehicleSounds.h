// What a bus sounds like from its state after each physics step: the diesel's idle, load and
// high-revs loops cross-faded and pitched from the engine speed of a simple gearbox (so the note
// rises with road speed and drops at each change up), the air brake's sigh as it comes to rest, the
// reverse beeper, tyre squeal as the tyres slide (and under hard braking), and the horn while held.
#pragma once

namespace kerbside {

class SoundPlayer;
class VehicleController;

class VehicleSounds {
  public:
    // Engine speed in revolutions a minute, and the gear it is in (from 1), at a road speed.
    struct Revs {
        float rpm;
        int gear;
    };
    static Revs RevsAt(float speedKmh);
    static constexpr float kIdleRpm = 700;

    // After one physics step of the vehicle.
    static void Step(SoundPlayer& sound, VehicleController& vehicle);
};

}  // namespace kerbside
