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
    std::vector<Vector3> wheelPositions = {{-1.1f, 0.6f, 2.6f}, {1.1f, 0.6f, 2.6f},
                                           {-1.1f, 0.6f, -2.4f}, {1.1f, 0.6f, -2.4f}};
    int steeredWheelCount = 2;
    float wheelRadius = 0.5f;
    float suspensionRestLength = 0.4f;  // metres below the mount
    float suspensionStiffness = 40;     // per unit of mass, as Bullet counts it
    float suspensionDamping = 4.4f;
    float suspensionCompression = 2.3f;
    float frictionSlip = 1.6f;
    float rollInfluence = 0.05f;  // below 1 keeps body roll from tipping the bus in turns
    // Centre of mass relative to the root; kept low so cornering cannot lift the inner wheels.
    Vector3 centerOfMass = {0, 0.5f, 0};
    float engineForce = 36000;   // newtons shared by the driven wheels at full throttle
    float brakeForce = 16000;    // Bullet brake impulse basis shared by all wheels at full brake
    float steerLockDegrees = 35;
    float topSpeedKmh = 60;
    float reverseSpeedKmh = 12;
    // True: keyboard, gamepad and the on-screen controls drive this bus. Traffic sets it false.
    bool playerControlled = true;

    // Written each step by physics, for the HUD, camera and autopilot.
    float speedKmh = 0;  // signed: negative while reversing
    VehicleInput appliedInput;
    // When set, replaces the devices' input for the next steps (the autopilot drives this way).
    std::optional<VehicleInput> overrideInput;
};

}  // namespace kerbside
