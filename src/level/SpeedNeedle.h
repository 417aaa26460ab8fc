// The speedometer's needle on the bus's dashboard: its object's origin is the dial's centre and
// the needle points along its local y. It sweeps clockwise, as the driver sees it, from the lower
// left at rest to the lower right at the dial's top speed, after the bus's VehicleGauge (reversing
// reads as forward speed, as a real speedometer does).
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class SpeedNeedle : public Described<SpeedNeedle, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;

    float dialKmh = 100;       // the speed at the end of the dial; faster stays there
    float sweepDegrees = 240;  // from 0 to dialKmh
};

}  // namespace kerbside
