// The vehicle controller's process-wide settings that the game reads and writes.
#pragma once

namespace kerbside {

class VehicleControllerSettings {
  public:
    virtual ~VehicleControllerSettings() = default;
    // 0 on-screen arrow buttons, 1 tilt (gyro), 2 steering wheel, 3 joystick.
    virtual int MobileControllerMode() const = 0;
    virtual void SetMobileControllerMode(int mode) = 0;
};

}  // namespace kerbside
