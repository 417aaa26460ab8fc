// A 4x4 column-major matrix, as OpenGL takes it, with the few constructors the renderer needs.
// World space is the scene's: left-handed, y up, +z forward; the view matrix maps it into
// OpenGL's right-handed eye space looking down -z.
#pragma once

#include <array>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace kerbside {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 TransformPoint(Vector3 p) const;

    static Matrix4 Translation(Vector3 t);
    // Translation * rotation * scale: a scene object's local transform.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4 View(Vector3 eye, Quaternion rotation);
    // The same from the eye's own axes: right, up and back (the view looks along -back).
    static Matrix4 ViewAlong(Vector3 eye, Vector3 right, Vector3 up, Vector3 back);
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                float farPlane);
};

}  // namespace kerbside
