#include "ViewVolume.h"

#include <algorithm>

namespace kerbside {

ViewVolume::ViewVolume(const Matrix4& viewProjection, Vector3 eye, int pixelsHigh, float farthest,
                       bool orthographic)
    : eye_(eye), farthest_(farthest), orthographic_(orthographic) {
    // Each plane is the last row of the matrix plus or minus one of the others: a point is inside
    // when -w <= x, y, z <= w in clip space.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            Plane& plane = planes_[axis * 2 + side];
            plane.normal = {viewProjection.At(3, 0) + sign * viewProjection.At(axis, 0),
                            viewProjection.At(3, 1) + sign * viewProjection.At(axis, 1),
                            viewProjection.At(3, 2) + sign * viewProjection.At(axis, 2)};
            plane.offset = viewProjection.At(3, 3) + sign * viewProjection.At(axis, 3);
            const float length = plane.normal.Length();
            plane.normal = plane.normal * (1 / length);
            plane.offset /= length;
        }
    // The y row's length is how much of the viewport's half height a metre covers (orthographic)
    // or a metre per metre of distance (perspective); a radius is half a diameter.
    const float halfHeightPerUnit =
        Vector3{viewProjection.At(1, 0), viewProjection.At(1, 1), viewProjection.At(1, 2)}.Length();
    pixelsPerRadius_ = static_cast<float>(std::max(pixelsHigh, 1)) * halfHeightPerUnit;
}

bool ViewVolume::Sees(Vector3 center, float radius) const {
    return (center - eye_).Length() - radius <= farthest_ && SeesThroughFog(center, radius);
}

bool ViewVolume::SeesThroughFog(Vector3 center, float radius) const {
    for (const Plane& plane : planes_)
        if (Vector3::Dot(plane.normal, center) + plane.offset < -radius) return false;
    return PixelsAcross(center, radius) >= 1;
}

float ViewVolume::PixelsAcross(Vector3 center, float radius) const {
    if (orthographic_) return radius * pixelsPerRadius_;
    return radius * pixelsPerRadius_ / std::max((center - eye_).Length(), 1e-3f);
}

}  // namespace kerbside
