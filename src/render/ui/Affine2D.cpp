/*
 * Undoes, measures and builds canvas transforms, whose (a, b) and (c, d) are where the local x and
 * y axes land.
 */
#include "Affine2D.h"

#include <cmath>
#include <numbers>

namespace kerbside {

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A flattened transform has no inverse; the zeros send each point to the origin instead of
    // dividing by nothing.
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2D::ScaleX() const { return std::sqrt(a * a + b * b); }
float Affine2D::ScaleY() const { return std::sqrt(c * c + d * d); }

Affine2D Affine2D::Compose(float x, float y, float degrees, float scaleX, float scaleY) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

}  // namespace kerbside
