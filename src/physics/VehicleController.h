// The bus's drive: a raycast vehicle on the platform Rigidbody of the same object (the bus root).
// Mass comes from that Rigidbody; everything else that shapes the ride is tuned here per template.
// Local axes: x right, y up, z forward. Wheel positions are the suspension's top mounts.
// A kinematic Rigidbody freezes the bus: the controller then neither moves it nor keeps speed.
#pragma once

#include <optional>
#include <vector>

#include "VehicleInput.h"
#include "platform/ClassInfo.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace kerbside {

class VehicleController : public Described<VehicleController> {
  public:
    static const ClassInfo& StaticClass();

    // Suspension mounts in the root's local space. The first `steeredWheelCount` entries steer;
    // the others are driven by the engine. Brakes act on all wheels, the handbrake on the driven.
    // The defaults suit a 12 m city bus whose root sits on the road between the axles.
    std::vector<Vector3> wheelPositions = {
        {-0.85f, 0.85f, 3.0f}, {0.85f, 0.85f, 3.0f}, {-0.85f, 0.85f, -2.9f}, {0.85f, 0.85f, -2.9f}};
    int steeredWheelCount = 2;
    float wheelRadius = 0.5f;
    float suspensionRestLength = 0.4f;  // metres below the mount
    float suspensionStiffness = 40;     // spring per wheel per unit of mass (1/s^2), as Bullet counts it
    float suspensionDamping = 7;        // rebound damping per wheel per unit of mass (1/s)
    float suspensionCompression = 5;    // bump damping per wheel per unit of mass (1/s)
    float frictionSlip = 1.1f;          // tyre grip: friction coefficient of the road
    float rollInfluence = 0.1f;         // well below 1 so cornering forces cannot roll the bus over
    // Centre of mass relative to the root; kept low so cornering cannot lift the inner wheels.
    Vector3 centerOfMass = {0, 0.9f, 0};
    // The drive: `engineForce` newtons at the wheels in first gear, shared by the driven wheels;
    // each higher gear trades force for speed in the ratio of the gears' top speeds, and the
    // engine's power caps the force as the bus gathers speed. Shifting up cuts the drive for
    // `shiftSeconds`, which a driver feels as a nod of the body.
    float engineForce = 24000;
    float enginePowerKw = 0;  // 0: no cap but the gears
    std::vector<float> gearTopSpeedsKmh = {22, 40, 65};
    float shiftSeconds = 0.3f;
    float brakeForce = 66000;  // newtons at full brake, shared by all wheels
    float steerLockDegrees = 35;
    // How an analogue device's aim reaches the front wheels: of full lock per second at rest,
    // falling to half by top speed, as a heavy wheel does.
    float steerRate = 2.2f;
    // Keys turn the driver's wheel at a hand's pace, quick at walking pace and gentle at speed; the
    // ratio (degrees of the driver's wheel per degree of the front wheels) makes that pace the bus's.
    float steerRatio = 18;
    // Of full lock per second: how fast the front wheels run back to straight when the keys let go.
    float steerReturnRate = 3;
    float topSpeedKmh = 60;
    float reverseSpeedKmh = 15;
    // True: keyboard, gamepad and the on-screen controls drive this bus. Traffic sets it false.
    bool playerControlled = true;

    // The engine's note against a city bus's: above 1 a lighter engine, below 1 a heavier one.
    float engineNote = 1;
    // Written each step by physics, for the HUD, camera and autopilot.
    float speedKmh = 0;  // signed: negative while reversing
    int gear = 0;        // -1 reverse, 0 neutral (at rest with no pedal), 1 and up the forward gears
    bool atRest = true;
    float tyreSlip = 0;  // 0 gripping to 1 sliding, the wheel that slides most
    VehicleInput appliedInput;
    // When set, replaces the devices' input for the next steps (the autopilot drives this way).
    std::optional<VehicleInput> overrideInput;
};

}  // namespace kerbside
