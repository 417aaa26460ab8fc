// The steering wheel in the bus's cab: turns about its own z axis (the steering column) with the
// front wheels, as the bus's VehicleGauge reads their steering, so it follows the driver's input
// at the pace the wheels turn. Right lock turns it clockwise as the driver sees it.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class SteeringWheelTurn : public Described<SteeringWheelTurn, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;

    float lockDegrees = 270;  // the wheel's turn at full lock, either way
};

}  // namespace kerbside
