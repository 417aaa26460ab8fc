// Rotations as unit quaternions, with the Euler-angle convention of the scene files:
// degrees, applied Z first, then X, then Y (roll, pitch, yaw), in a left-handed, y-up world
// where +z is forward and +x is right.
#pragma once

#include "Vector3.h"

namespace kerbside {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(Vector3 degrees);
    // The rotation whose forward (+z) looks along `forward` and whose up is as close to `up` as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace kerbside
