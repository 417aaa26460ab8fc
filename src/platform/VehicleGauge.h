// What a vehicle's dashboard shows, written by the vehicle controller after each physics step on
// the object that drives: the signed speed, the gear and the front wheels' steering. Gameplay reads
// it without knowing physics.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace kerbside {

class GameObject;

class VehicleGauge : public Described<VehicleGauge> {
  public:
    static const ClassInfo& StaticClass();
    float speedKmh = 0;  // negative while reversing
    int gear = 0;        // -1 reverse, 0 neutral, 1 and up the forward gears
    float steer = 0;     // the front wheels' turn: -1 full left lock to 1 full right lock

    // The gauge of the vehicle that `part` belongs to: on the object itself or the nearest of its
    // ancestors; null when none has one.
    static const VehicleGauge* Of(const GameObject& part);
};

}  // namespace kerbside
