// A 2D affine transform of the UI canvas: an element's place, turn and scale within its parent.
#pragma once

namespace kerbside {

struct Point2 {
    float x = 0, y = 0;
};

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    Point2 Apply(Point2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const;
    // How much the transform stretches lengths along its own x and y axes.
    float ScaleX() const;
    float ScaleY() const;

    static Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Compose(float x, float y, float degrees, float scaleX, float scaleY);
};

}  // namespace kerbside
