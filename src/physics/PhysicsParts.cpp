// Reflection tables of the physics layer's components.
#include "DrivingRoute.h"
#include "HeightFieldCollider.h"
#include "MeshCollider.h"
#include "VehicleController.h"
#include "platform/ClassBuilder.h"

namespace kerbside {

// Builds the class description on the first call and hands the same object to later callers. The
// table mixes settings with results: PhysicsScene::Step overwrites speedKmh and gear after each
// step for every vehicle it drives, so a value set in them beforehand does not last. The per-step
// members tyreSlip, overrideInput and appliedInput are not listed.
const ClassInfo& VehicleController::StaticClass() {
    // A function-local static is initialised once, even when threads make the first call together,
    // and needs no start-up order between source files.
    static const ClassInfo info =
        DescribeClass<VehicleController>("VehicleController", [](ClassBuilder<VehicleController>& c) {
            // Each name is a string separate from its member pointer, so the compiler catches a
            // renamed member but not a string that no longer matches it.
            c.Field("wheelPositions", &VehicleController::wheelPositions)
                .Field("steeredWheelCount", &VehicleController::steeredWheelCount)
                .Field("wheelRadius", &VehicleController::wheelRadius)
                .Field("suspensionRestLength", &VehicleController::suspensionRestLength)
                .Field("suspensionStiffness", &VehicleController::suspensionStiffness)
                .Field("suspensionDamping", &VehicleController::suspensionDamping)
                .Field("suspensionCompression", &VehicleController::suspensionCompression)
                .Field("frictionSlip", &VehicleController::frictionSlip)
                .Field("rollInfluence", &VehicleController::rollInfluence)
                .Field("centerOfMass", &VehicleController::centerOfMass)
                .Field("engineForce", &VehicleController::engineForce)
                .Field("enginePowerKw", &VehicleController::enginePowerKw)
                .Field("gearTopSpeedsKmh", &VehicleController::gearTopSpeedsKmh)
                .Field("shiftSeconds", &VehicleController::shiftSeconds)
                .Field("brakeForce", &VehicleController::brakeForce)
                .Field("steerLockDegrees", &VehicleController::steerLockDegrees)
                .Field("steerRate", &VehicleController::steerRate)
                .Field("steerRatio", &VehicleController::steerRatio)
                .Field("steerReturnRate", &VehicleController::steerReturnRate)
                .Field("topSpeedKmh", &VehicleController::topSpeedKmh)
                .Field("reverseSpeedKmh", &VehicleController::reverseSpeedKmh)
                .Field("playerControlled", &VehicleController::playerControlled)
                .Field("speedKmh", &VehicleController::speedKmh)
                .Field("gear", &VehicleController::gear)
                .Field("engineNote", &VehicleController::engineNote);
        });
    return info;
}

// Describes the route's waypoints as references to scene objects, not as coordinates, so their
// order in the vector is the driving order.
const ClassInfo& DrivingRoute::StaticClass() {
    static const ClassInfo info =
        DescribeClass<DrivingRoute>("DrivingRoute", [](ClassBuilder<DrivingRoute>& c) {
            c.Field("waypoints", &DrivingRoute::waypoints)
                .Field("cruiseSpeedKmh", &DrivingRoute::cruiseSpeedKmh);
        });
    return info;
}

const ClassInfo& MeshCollider::StaticClass() {
    static const ClassInfo info =
        DescribeClass<MeshCollider>("MeshCollider", [](ClassBuilder<MeshCollider>& c) {
            // The triangles field is a flat list of corners: two triangles take six vectors, with
            // the second starting at index 3.
            c.Field("mesh", &MeshCollider::mesh)
                .Field("triangles", &MeshCollider::triangles)
                .Field("isTrigger", &MeshCollider::isTrigger);
        });
    return info;
}

const ClassInfo& HeightFieldCollider::StaticClass() {
    static const ClassInfo info =
        DescribeClass<HeightFieldCollider>("HeightFieldCollider", [](ClassBuilder<HeightFieldCollider>& c) {
            // The grid's size and its heights are separate fields, so data that changes columns or
            // rows must bring columns * rows heights along. With 3 columns and 2 rows that is six;
            // row 1, column 2 reads index 1 * 3 + 2 = 5 and, at cellSize 2, lies at x 4, z 2.
            c.Field("columns", &HeightFieldCollider::columns)
                .Field("rows", &HeightFieldCollider::rows)
                .Field("cellSize", &HeightFieldCollider::cellSize)
                .Field("heights", &HeightFieldCollider::heights);
        });
    return info;
}

}  // namespace kerbside
