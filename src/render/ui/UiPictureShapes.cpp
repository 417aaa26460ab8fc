/*
 * Builds each picture from a few primitive distance functions on the -1 to 1 square.
 * PictureDistance picks the picture and combines its parts: min joins two parts, max keeps their
 * overlap, and max with a negated distance cuts one part out of another. The sign says which side
 * of the outline a point is on. UiPictureAtlas clamps values beyond a quarter unit, so precision
 * matters chiefly near outlines.
 */
#include "UiPictureShapes.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

namespace {

struct V {
    float x = 0, y = 0;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator-(V a, float s) { return {a.x - s, a.y - s}; }
V operator*(V a, float s) { return {a.x * s, a.y * s}; }
float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Length(V a) { return std::sqrt(Dot(a, a)); }
float Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
// Gives 0 for 0, so a point exactly on a triangle's edge line is neither inside nor outside.
float Sign(float v) { return static_cast<float>((v > 0) - (v < 0)); }
// GLSL's mod: the result takes the divisor's sign.
float Mod(float v, float m) { return v - m * std::floor(v / m); }

// The half size includes the rounding. For half {0.17, 0.7} and radius 0.04, the point (0.5, 0)
// gives q.x = 0.37, and 0.37 - 0.04 = 0.33 is its distance from the side at 0.17.
float Box(V p, V half, float radius) {
    const V q{std::abs(p.x) - half.x + radius, std::abs(p.y) - half.y + radius};
    return Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A stroke with round ends, where width is half its thickness. The ends a and b must differ, or
// the division is by zero.
float Segment(V p, V a, V b, float width) {
    const V pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - width;
}

float Triangle(V p, V a, V b, V c) {
    const V edges[3] = {b - a, c - b, a - c};
    const V toP[3] = {p - a, p - b, p - c};
    // The winding's sign, multiplied into each edge test below, lets callers list the corners
    // clockwise or anticlockwise.
    const float s = Sign(Cross(edges[0], edges[2]));
    float nearest = 1e9f, side = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const V e = edges[i], v = toP[i];
        const V off = v - e * std::clamp(Dot(v, e) / Dot(e, e), 0.0f, 1.0f);
        nearest = std::min(nearest, Dot(off, off));
        side = std::min(side, s * (v.x * e.y - v.y * e.x));
    }
    return -std::sqrt(nearest) * Sign(side);
}

float Heart(V p) {
    p.y = -p.y * 1.1f + 0.65f;
    p.x = std::abs(p.x);
    if (p.y + p.x > 1) return Length(p - V{0.25f, 0.75f}) - std::sqrt(2.0f) / 4;
    const V a = p - V{0, 1}, b = p - 0.5f * std::max(p.x + p.y, 0.0f);
    return std::sqrt(std::min(Dot(a, a), Dot(b, b))) * Sign(p.x - p.y);
}

float Star(V p) {
    const float sector = 6.2831853f / 5;
    // Folds the angle, measured from straight up, into one of five sectors: 100 degrees becomes
    // 28. The left half has negative angles, so this needs Mod's floor; std::fmod would keep the
    // minus sign and miss the sector.
    const float a = Mod(std::atan2(p.x, p.y) + sector * 0.5f, sector) - sector * 0.5f;
    const V q = V{std::cos(a), std::abs(std::sin(a))} * Length(p);
    return Triangle(q, {0, 0}, {0.95f, 0}, {0.38f * std::cos(0.628f), 0.38f * std::sin(0.628f)});
}

float Gear(V p) {
    // The cosine peaks eight times a turn, and multiplying by 3 before clamping flattens tips and
    // gaps. The outer radius runs from 0.64 between teeth to 0.92 on them.
    const float teeth = 0.78f + 0.14f * std::clamp(std::cos(std::atan2(p.y, p.x) * 8) * 3, -1.0f, 1.0f);
    return std::max(Length(p) - teeth, 0.3f - Length(p));
}

float Wheel(V p) {
    const float rim = std::abs(Length(p) - 0.82f) - 0.12f;
    const float hub = Length(p) - 0.2f;
    const float spokes =
        std::min(Segment(p, {-0.8f, 0.05f}, {0.8f, 0.05f}, 0.1f), Segment(p, {0, 0}, {0, -0.8f}, 0.1f));
    return std::min(std::min(rim, hub), spokes);
}

}  // namespace

float PictureDistance(UiPicture picture, Point2 point) {
    const V p{point.x, point.y};
    switch (picture) {
        case UiPicture::Heart:
            return Heart(p);
        case UiPicture::Lock:
            // The shackle is a ring cut off below y = 0.2, exactly where the body's top edge lies.
            return std::min(Box(p - V{0, -0.3f}, {0.65f, 0.5f}, 0.1f),
                            std::max(std::abs(Length(p - V{0, 0.25f}) - 0.38f) - 0.1f, -p.y + 0.2f));
        case UiPicture::Arrow:
            return std::min(Box(p - V{-0.25f, 0}, {0.55f, 0.16f}, 0),
                            Triangle(p, {0.2f, 0.6f}, {0.95f, 0}, {0.2f, -0.6f}));
        case UiPicture::Star:
            return Star(p);
        case UiPicture::Coin:
            // Cuts a groove between radii 0.55 and 0.69 out of the disc.
            return std::max(Length(p) - 0.95f, -(std::abs(Length(p) - 0.62f) - 0.07f));
        case UiPicture::Close:
            return std::min(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.14f),
                            Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.14f));
        case UiPicture::Check:
            return std::min(Segment(p, {-0.65f, 0}, {-0.2f, -0.5f}, 0.14f),
                            Segment(p, {-0.2f, -0.5f}, {0.7f, 0.55f}, 0.14f));
        case UiPicture::Play:
            return Triangle(p, {-0.55f, 0.75f}, {0.8f, 0}, {-0.55f, -0.75f});
        case UiPicture::Pause:
            return std::min(Box(p - V{-0.35f, 0}, {0.17f, 0.7f}, 0.04f),
                            Box(p - V{0.35f, 0}, {0.17f, 0.7f}, 0.04f));
        case UiPicture::Home:
            // The walls reach y = 0.08, slightly above the roof's base at 0.05, so the two parts
            // overlap without a gap.
            return std::min(Triangle(p, {-0.9f, 0.05f}, {0, 0.85f}, {0.9f, 0.05f}),
                            Box(p - V{0, -0.4f}, {0.6f, 0.48f}, 0));
        case UiPicture::Gear:
            return Gear(p);
        case UiPicture::SteeringWheel:
            return Wheel(p);
        case UiPicture::Pedal:
            // Mod repeats one slot every 0.36 units, which puts five across the pedal's height of
            // 1.8, centred at -0.72, -0.36, 0, 0.36 and 0.72.
            return std::max(Box(p, {0.55f, 0.9f}, 0.18f),
                            -Box({p.x, Mod(p.y + 0.9f, 0.36f) - 0.18f}, {0.4f, 0.06f}, 0));
        case UiPicture::Bus:
            // The window is cut from the body before the wheels are joined on, so the cut cannot
            // touch them.
            return std::min(
                std::max(Box(p - V{0, 0.1f}, {0.9f, 0.5f}, 0.12f),
                         -Box(p - V{0, 0.3f}, {0.75f, 0.18f}, 0.04f)),
                std::min(Length(p - V{-0.5f, -0.5f}) - 0.18f, Length(p - V{0.5f, -0.5f}) - 0.18f));
        case UiPicture::Sound:
            return std::min(Triangle(p, {-0.7f, 0}, {0.1f, 0.75f}, {0.1f, -0.75f}),
                            Box(p - V{-0.55f, 0}, {0.25f, 0.3f}, 0));
        case UiPicture::None:
        case UiPicture::Count:
            break;
    }
    // Far enough outside that the atlas would store zero for every texel.
    return 1;
}

}  // namespace kerbside
