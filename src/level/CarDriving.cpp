/*
 * Steers a car back and forth between two scene points, one step per frame. Update first measures
 * the distance between the points, which CarDrive then uses to tell when the car is back.
 */
#include "CarDriving.h"

#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

namespace {
constexpr float kArrivedAtEnd = 1.0f;
}

const ClassInfo& CarDriving::StaticClass() {
    static const ClassInfo info = DescribeClass<CarDriving>("CarDriving", [](ClassBuilder<CarDriving>& c) {
        c.Field("mt_endPoint", &CarDriving::mt_endPoint)
            .Field("mv_startPoint", &CarDriving::mv_startPoint)
            .Field("mb_moveBack", &CarDriving::mb_moveBack)
            .Field("mf_carSpeed", &CarDriving::mf_carSpeed)
            .Field("_startDist", &CarDriving::_startDist);
    });
    return info;
}

void CarDriving::Start() { mb_moveBack = false; }

void CarDriving::Update() {
    _startDist = Vector3::Distance(mv_startPoint->Position(), mt_endPoint->Position());
    CarDrive();
}

void CarDriving::CarDrive() {
    GameObject& car = Owner();
    const Vector3 end = mt_endPoint->Position();
    Vector3 target = end;
    // The flag keeps the car going back once it is more than 1.0 from the end again; without it
    // the car would turn round at once.
    if (Vector3::Distance(car.Position(), end) <= kArrivedAtEnd || mb_moveBack) {
        mb_moveBack = true;
        // With the points 20 apart, the car turns at 1 from the end and drives back until it is 20
        // away.
        if (Vector3::Distance(car.Position(), end) >= _startDist) {
            // Back at the start: the car rests for this one frame and heads for the end in the next.
            mb_moveBack = false;
            return;
        }
        target = mv_startPoint->Position();
    }
    const Vector3 position = car.Position();
    // Using the car's own height keeps it level when the target lies higher or lower.
    car.LookAt({target.x, position.y, target.z});
    car.Translate({0, 0, mf_carSpeed * world().Time().deltaTime});
}

}  // namespace kerbside
