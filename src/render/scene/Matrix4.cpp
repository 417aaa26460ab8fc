/*
 * Builds and multiplies the matrices that place objects, view them from an eye and project them. A
 * product applies its right-hand matrix first. Translation, Compose, ViewAlong and Orthographic
 * rely on a new matrix being the identity for their bottom row; Perspective clears it instead.
 */
#include "Matrix4.h"

#include <cmath>
#include <numbers>

namespace kerbside {

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, col);
            r.At(row, col) = sum;
        }
    return r;
}

// Leaves out the bottom row and any divide by w, so it suits matrices whose bottom row is 0, 0, 0,
// 1, not a perspective one.
Vector3 Matrix4::TransformPoint(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Matrix4 Matrix4::Translation(Vector3 t) {
    Matrix4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                             rotation * Vector3::Forward() * scale.z};
    Matrix4 r;
    for (int col = 0; col < 3; ++col) {
        r.At(0, col) = axes[col].x;
        r.At(1, col) = axes[col].y;
        r.At(2, col) = axes[col].z;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

Matrix4 Matrix4::View(Vector3 eye, Quaternion rotation) {
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 back = -(rotation * Vector3::Forward());
    return ViewAlong(eye, right, up, back);
}

Matrix4 Matrix4::ViewAlong(Vector3 eye, Vector3 right, Vector3 up, Vector3 back) {
    const Vector3 rows[3] = {right, up, back};
    Matrix4 r;
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) = rows[row].x;
        r.At(row, 1) = rows[row].y;
        r.At(row, 2) = rows[row].z;
        // Brings the eye to the origin: for an unrotated eye at z = -60, a point at z = -50 gets
        // 50 - 60 = -10, ten metres ahead.
        r.At(row, 3) = -Vector3::Dot(rows[row], eye);
    }
    return r;
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 also halves the angle: 90 degrees gives tan(45) and f = 1.
    const float f = 1.0f / std::tan(verticalFovDegrees * std::numbers::pi_v<float> / 360.0f);
    Matrix4 r;
    // The identity's last 1 would otherwise be added to w, which must be the distance ahead alone.
    r.m.fill(0);
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.At(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    r.At(3, 2) = -1;
    return r;
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                              float farPlane) {
    Matrix4 r;
    // Opposite bounds must differ, as their difference divides. Bounds of 0 and 200 put x = 50 at
    // 0.5 - 1 = -0.5.
    r.At(0, 0) = 2 / (right - left);
    r.At(1, 1) = 2 / (top - bottom);
    r.At(2, 2) = -2 / (farPlane - nearPlane);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

}  // namespace kerbside
