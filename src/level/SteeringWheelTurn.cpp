#include "SteeringWheelTurn.h"

#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/VehicleGauge.h"

namespace kerbside {

const ClassInfo& SteeringWheelTurn::StaticClass() {
    static const ClassInfo info = DescribeClass<SteeringWheelTurn>(
        "SteeringWheelTurn",
        [](ClassBuilder<SteeringWheelTurn>& c) { c.Field("lockDegrees", &SteeringWheelTurn::lockDegrees); });
    return info;
}

// A positive angle about z turns the wheel anticlockwise for a driver looking along +z.
void SteeringWheelTurn::Update() {
    const VehicleGauge* gauge = VehicleGauge::Of(Owner());
    if (!gauge) return;
    Owner().SetLocalEulerAngles({0, 0, -gauge->steer * lockDegrees});
}

}  // namespace kerbside
