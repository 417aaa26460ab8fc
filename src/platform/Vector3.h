// A 3D vector of floats: positions, directions, Euler angles and scales.
#pragma once

#include <cmath>

namespace kerbside {

// Arithmetic is by value: each binary operator returns a new vector and the compound ones assign
// that result back. Division does not check for a zero divisor, and equality compares the
// components exactly, with no tolerance.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float SquaredLength() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float len = Length();
        // A length of 1e-6 or less gives the zero vector instead of a huge or undefined quotient,
        // so the result is not always of unit length.
        return len > 1e-6f ? *this / len : Vector3{};
    }
    // Shortens the vector to maxLength when it is longer; shorter vectors are kept as they are.
    Vector3 ClampedLength(float maxLength) const {
        float len = Length();
        // (3, 4, 0) with maxLength 2.5 has length 5, is scaled by 0.5 and becomes (1.5, 2, 0).
        return len > maxLength ? *this * (maxLength / len) : *this;
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments flips the sign; Cross(Right(), Up()) is Forward().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // t is not clamped: 0.5 gives the midpoint, 1.5 overshoots b by half the distance.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace kerbside
