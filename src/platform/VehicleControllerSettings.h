// The vehicle controller's process-wide settings that the game reads and writes.
#pragma once

namespace kerbside {

class VehicleControllerSettings {
  public:
    virtual ~VehicleControllerSettings() = default;
    // 0 on-screen arrow buttons, 1 tilt (gyro), 2 steering wheel, 3 joystick.
    virtual int MobileControllerMode() const = 0;
    virtual void SetMobileControllerMode(int mode) = 0;
    // The player's steering assist (counters a slide, straightens the bus after a turn); off until
    // the level applies the player's stored choice.
    virtual bool SteeringAssist() const = 0;
    virtual void SetSteeringAssist(bool on) = 0;
};

}  // namespace kerbside
