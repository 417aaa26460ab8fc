#include "SpeedNeedle.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/VehicleGauge.h"

namespace kerbside {

const ClassInfo& SpeedNeedle::StaticClass() {
    static const ClassInfo info = DescribeClass<SpeedNeedle>("SpeedNeedle", [](ClassBuilder<SpeedNeedle>& c) {
        c.Field("dialKmh", &SpeedNeedle::dialKmh).Field("sweepDegrees", &SpeedNeedle::sweepDegrees);
    });
    return info;
}

// Straight up is the middle of the dial; a positive angle about z is anticlockwise for the driver.
void SpeedNeedle::Update() {
    const VehicleGauge* gauge = VehicleGauge::Of(Owner());
    if (!gauge || dialKmh <= 0) return;
    const float share = std::min(std::fabs(gauge->speedKmh) / dialKmh, 1.0f);
    Owner().SetLocalEulerAngles({0, 0, sweepDegrees * (0.5f - share)});
}

}  // namespace kerbside
