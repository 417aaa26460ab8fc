// The Bullet raycast vehicle behind one VehicleController: four (or more) suspended wheels under
// the chassis body, fed one VehicleInput per step. The pedals mean what a driver means: pressing
// back while rolling forward brakes, and only reverses once the bus has stopped; with no pedal
// pressed the bus coasts against rolling and air resistance, and below walking pace it holds.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "VehicleController.h"
#include "VehicleInput.h"

namespace kerbside {

class VehicleRig {
  public:
    // `centerOfMass` is where the chassis body's origin sits in the bus root's frame.
    VehicleRig(btDiscreteDynamicsWorld& world, btRigidBody& chassis, const VehicleController& settings,
               Vector3 centerOfMass);
    ~VehicleRig();
    VehicleRig(const VehicleRig&) = delete;
    VehicleRig& operator=(const VehicleRig&) = delete;

    // A frozen (kinematic) chassis leaves the world's actions: nothing may push it.
    void SetDriving(bool driving);
    void Apply(const VehicleController& settings, const VehicleInput& input, float seconds);
    // Signed forward speed in km/h now; 0 while frozen.
    float SpeedKmh() const;
    // -1 reverse, 0 neutral, 1 and up the forward gear engaged (or being shifted into).
    int Gear() const { return gear_; }
    // How much the tyres slide after the last step: 0 gripping, 1 sliding fully (the wheel that
    // slides most: Bullet's friction solve leaves each wheel's share of grip in its skid info).
    float Slip() const;
    // The front wheels' turn as a share of full lock: -1 full left to 1 full right.
    float SteerShare(const VehicleController& settings) const;
    bool Driving() const { return driving_; }

  private:
    class WheelRaycaster;

    void ChooseGear(const VehicleController& settings, float throttle, float speed, float seconds);
    float DriveForce(const VehicleController& settings, float throttle, float speed) const;
    float Steering(const VehicleController& settings, const VehicleInput& input, float speed, float seconds);
    float KeySteering(const VehicleController& settings, float target, bool handsOff, float returnRate,
                      float speed, float seconds) const;
    float Assisted(float target, float steer, float fullLock) const;
    void ApplyResistance(float speed);
    void StrikeSteps();

    btDiscreteDynamicsWorld& world_;
    btRigidBody& chassis_;
    std::unique_ptr<WheelRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    int steeredWheels_ = 0;
    float wheelbase_ = 1;  // m, from the front axle to the rear
    float rearAxle_ = 0;   // m along the chassis from its centre of mass (behind it: negative)
    bool driving_ = false;
    float steering_ = 0;
    int gear_ = 0;
    float shiftLeft_ = 0;               // seconds of a shift still to run, with the drive cut
    std::vector<float> groundHeights_;  // under each wheel at the last step; NaN when airborne
    std::vector<const btCollisionObject*> groundBodies_;  // what each wheel stood on at the last step
};

}  // namespace kerbside
