// What a vehicle's dashboard shows, written by the vehicle controller after each physics step on
// the object that drives: the signed speed and the gear. Gameplay reads it without knowing physics.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace kerbside {

class VehicleGauge : public Described<VehicleGauge> {
  public:
    static const ClassInfo& StaticClass();
    float speedKmh = 0;  // negative while reversing
    int gear = 0;        // -1 reverse, 0 neutral, 1 and up the forward gears
};

}  // namespace kerbside
