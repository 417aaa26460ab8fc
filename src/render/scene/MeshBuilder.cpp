/*
 * Appends shapes to one growing list of vertices, three to a triangle with no indices, so
 * neighbouring triangles repeat their shared corners. The solids work out corners and normals and
 * pass them through Quad or Triangle to MakeVertex. GroundRing calls MakeVertex itself and stores
 * offsets where the others store normals.
 */
#include "MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace kerbside {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Maps a point given with y as the long axis onto `axis`.
Vector3 AlongAxis(Vector3 p, Axis axis) {
    // Swapping two coordinates keeps lengths, so one call serves positions and unit normals alike:
    // (0.6, 2, 0.8) along X becomes (2, 0.6, 0.8).
    switch (axis) {
        case Axis::X:
            return {p.y, p.x, p.z};
        case Axis::Z:
            return {p.x, p.z, p.y};
        case Axis::Y:
            break;
    }
    return p;
}

// The fourth colour component carries the tint flag as 1 or 0; the colour's own alpha is dropped.
MeshVertex MakeVertex(Vector3 p, Vector3 n, PartColor color) {
    return {{p.x, p.y, p.z},
            {n.x, n.y, n.z},
            {color.color.r, color.color.g, color.color.b, color.tinted ? 1.f : 0.f}};
}

}  // namespace

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normalA, Vector3 normalB, Vector3 normalC,
                           PartColor color) {
    vertices_.push_back(MakeVertex(a, normalA, color));
    vertices_.push_back(MakeVertex(b, normalB, color));
    vertices_.push_back(MakeVertex(c, normalC, color));
}

// Splits along the diagonal from a to c, so the corners must go round the edge in order, or the
// two triangles overlap.
void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, PartColor color) {
    Triangle(a, b, c, normal, normal, normal, color);
    Triangle(a, c, d, normal, normal, normal, color);
}

void MeshBuilder::Box(Vector3 center, Vector3 size, PartColor color) {
    const Vector3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return center + Vector3{sx * h.x, sy * h.y, sz * h.z};
    };
    // Each face orders its corners so that (b - a) x (c - a) points along its normal; changing the
    // order turns the face round for back-face culling.
    Quad(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1), {1, 0, 0}, color);
    Quad(corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), corner(-1, -1, -1), {-1, 0, 0}, color);
    Quad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), {0, 1, 0}, color);
    Quad(corner(-1, -1, 1), corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), {0, -1, 0}, color);
    Quad(corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1), {0, 0, 1}, color);
    Quad(corner(1, -1, -1), corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), {0, 0, -1}, color);
}

// Works along y round the origin, then maps onto the axis and moves to the centre. Each segment
// adds two side triangles and one for each cap, so 12 segments make 144 vertices.
void MeshBuilder::Cylinder(Vector3 center, float radius, float length, Axis axis, PartColor color,
                           int segments) {
    const float half = length / 2;
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        const Vector3 bottom0 = n0 * radius + Vector3{0, -half, 0},
                      bottom1 = n1 * radius + Vector3{0, -half, 0};
        const Vector3 top0 = n0 * radius + Vector3{0, half, 0}, top1 = n1 * radius + Vector3{0, half, 0};
        auto at = [&](Vector3 p) { return center + AlongAxis(p, axis); };
        const Vector3 side0 = AlongAxis(n0, axis), side1 = AlongAxis(n1, axis);
        // Each edge takes its own normal, shared with the next segment, so the facets shade as one
        // curve.
        Triangle(at(bottom0), at(top0), at(top1), side0, side0, side1, color);
        Triangle(at(bottom0), at(top1), at(bottom1), side0, side1, side1, color);
        const Vector3 up = AlongAxis({0, 1, 0}, axis), down = -up;
        Triangle(at({0, half, 0}), at(top1), at(top0), up, up, up, color);
        Triangle(at({0, -half, 0}), at(bottom0), at(bottom1), down, down, down, color);
    }
}

void MeshBuilder::Cone(Vector3 baseCenter, float radius, float height, PartColor color, int segments) {
    const Vector3 tip = baseCenter + Vector3{0, height, 0};
    // Tilts the normal square to the side: with radius 1 and height 2, (1, 0.5) and the edge to
    // the tip (-1, 2) have a dot product of 0. The height must not be 0.
    const float slope = radius / height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        const Vector3 n0 = Vector3{d0.x, slope, d0.z}.Normalized(),
                      n1 = Vector3{d1.x, slope, d1.z}.Normalized();
        // The tip has no single normal, so each facet uses the mean direction of its two rim
        // normals.
        const Vector3 nTip = (n0 + n1).Normalized();
        Triangle(baseCenter + d0 * radius, tip, baseCenter + d1 * radius, n0, nTip, n1, color);
        const Vector3 down{0, -1, 0};
        Triangle(baseCenter, baseCenter + d0 * radius, baseCenter + d1 * radius, down, down, down, color);
    }
}

void MeshBuilder::Sphere(Vector3 center, Vector3 radii, PartColor color, int rings, int segments) {
    // Ring 0 is the top pole and the last ring the bottom one. At a pole two corners of a patch
    // meet, so one of its two triangles shrinks to practically nothing.
    auto unit = [&](int ring, int segment) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth = kTau * static_cast<float>(segment) / static_cast<float>(segments);
        return Vector3{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                       std::sin(polar) * std::sin(azimuth)};
    };
    auto at = [&](Vector3 n) { return center + Vector3{n.x * radii.x, n.y * radii.y, n.z * radii.z}; };
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            const Vector3 a = unit(ring, segment), b = unit(ring + 1, segment);
            const Vector3 c = unit(ring + 1, segment + 1), d = unit(ring, segment + 1);
            Triangle(at(a), at(d), at(c), a, d, c, color);
            Triangle(at(a), at(c), at(b), a, c, b, color);
        }
}

void MeshBuilder::Plane(Vector3 center, float width, float depth, PartColor color) {
    const float hx = width / 2, hz = depth / 2;
    Quad(center + Vector3{-hx, 0, -hz}, center + Vector3{-hx, 0, hz}, center + Vector3{hx, 0, hz},
         center + Vector3{hx, 0, -hz}, {0, 1, 0}, color);
}

// Each outer vertex keeps its inner corner's position and holds the way out in its normal, so the
// ring has no area until those offsets are added. With a reach of 2, the corner (-0.5, 0, -0.5)
// carries (-2, 0, -2). The colour runs from white at the inner edge to black at the outer.
void MeshBuilder::GroundRing(float reach) {
    const PartColor dark = PartColor::Fixed(Color::White()), faded = PartColor::Fixed({0, 0, 0, 1});
    const Vector3 still{0, 0, 0};
    const Vector3 corners[4] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = corners[i], b = corners[(i + 1) % 4];
        const Vector3 outA = Vector3{a.x, 0, a.z} * (2 * reach), outB = Vector3{b.x, 0, b.z} * (2 * reach);
        vertices_.push_back(MakeVertex(a, still, dark));
        vertices_.push_back(MakeVertex(b, still, dark));
        vertices_.push_back(MakeVertex(b, outB, faded));
        vertices_.push_back(MakeVertex(a, still, dark));
        vertices_.push_back(MakeVertex(b, outB, faded));
        vertices_.push_back(MakeVertex(a, outA, faded));
    }
}

void MeshBuilder::GroundPatch(float reach) {
    GroundRing(reach);
    const PartColor dark = PartColor::Fixed(Color::White());
    // The middle carries no offset either, so it still meets the ring's inner edge once the outer
    // vertices are moved.
    Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {}, dark);
}

}  // namespace kerbside
