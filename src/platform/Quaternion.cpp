/*
 * Turns angles, axes and look directions into quaternions and back. Euler multiplies three
 * AngleAxis turns and EulerAngles takes that same product apart, so changing the order in one
 * means deriving the other's formulas again.
 */
#include "Quaternion.h"

#include <cmath>
#include <numbers>

namespace kerbside {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding can land on a full turn: -0.00001 + 360 is 360 as a float, outside the promised
    // range, so values this close become 0.
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0;
    return wrapped;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // A quaternion stores half the angle: 90 degrees about y gives y = w = 0.7071.
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Z, then X, then Y: q = qy * qx * qz.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SquaredLength() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // A forward parallel to `up` leaves the right-hand direction open. With the default `up` that
    // means looking straight up or down, and world forward settles it.
    if (r.SquaredLength() < 1e-12f) r = Vector3::Cross(Vector3::Forward(), f);
    r = r.Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f, converted to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it takes from the root, so it picks one that
    // is not near zero. A half turn about y has trace -1, which would divide by zero here; the m11
    // branch gives s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// The right operand turns first: (a * b) * v equals a * (b * v).
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // Equals q * v * q.Inverse() in two cross products, for a unit quaternion only: the length is
    // not divided out.
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-12f) return Identity();
    return {x / len, y / len, z / len, w / len};
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz, so the matrix is Ry * Rx * Rz.
    Quaternion q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float pitch;
    float yaw;
    float roll;
    // Near 90 degrees of pitch, yaw and roll turn about the same axis, so only their combination
    // survives: pitch 90, yaw 50, roll 20 reads back as 90, 30, 0. The test also keeps asin from a
    // sine rounded past 1, which would give NaN.
    if (std::fabs(sinX) >= 0.99999f) {
        // Gimbal lock: fold the roll into the yaw.
        pitch = std::copysign(90.0f, sinX);
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        roll = 0;
    } else {
        pitch = std::asin(sinX) * kRadToDeg;
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

}  // namespace kerbside
