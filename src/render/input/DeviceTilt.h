// The phone's roll as the tilt steering reads it, from an accelerometer or from a browser's
// device-orientation angles. The roll is the screen turned in its own plane, like a steering wheel:
// positive when the right edge of the screen, as the player sees it, is lowered. The screen angle
// says how the picture is turned on the device (0 portrait, 90 landscape with the device's top at
// the left, 270 the other landscape), so both landscapes steer the same way.
#pragma once

#include <optional>

namespace kerbside {

// Gravity as an accelerometer reads it: toward the sky, on the device's portrait axes (x right,
// y up, z out of the screen), in any unit.
struct DeviceGravity {
    float x = 0;
    float y = 0;
    float z = 0;
};

// None when the screen lies (nearly) flat: its roll is then undefined.
std::optional<float> TiltDegrees(DeviceGravity gravity, int screenAngleDegrees);

// The gravity of a device turned by a browser's deviceorientation angles (beta about its x axis,
// gamma about its y axis, in degrees; alpha, about the vertical, does not move gravity).
DeviceGravity GravityFromOrientation(double betaDegrees, double gammaDegrees);

}  // namespace kerbside
