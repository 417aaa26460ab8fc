#include "AmbientOcclusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>

namespace kerbside {

namespace {

// Occluders farther than this leave a corner its sky: a model's own small parts are what shade it.
constexpr float kReach = 0.7f;
// The darkest a corner gets, fully closed in.
constexpr float kStrength = 0.6f;
constexpr int kRays = 16;

struct Triangle {
    Vector3 a, b, c;
    Vector3 low, high;  // its bounding box
};

Vector3 Position(const MeshVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }
Vector3 Normal(const MeshVertex& v) { return {v.normal[0], v.normal[1], v.normal[2]}; }

// Whether the ray from `origin` along unit `direction` meets the triangle within kReach.
bool Hits(const Triangle& t, Vector3 origin, Vector3 direction) {
    constexpr float kEpsilon = 1e-6f;
    const Vector3 e1 = t.b - t.a, e2 = t.c - t.a;
    const Vector3 p = Vector3::Cross(direction, e2);
    const float det = Vector3::Dot(e1, p);
    if (std::abs(det) < kEpsilon) return false;
    const Vector3 s = origin - t.a;
    const float u = Vector3::Dot(s, p) / det;
    if (u < 0 || u > 1) return false;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, q) / det;
    if (v < 0 || u + v > 1) return false;
    const float distance = Vector3::Dot(e2, q) / det;
    return distance > 1e-4f && distance < kReach;
}

// The rays round a normal, spread evenly over the hemisphere and denser towards the normal (as the
// sky's light falls, by the cosine), the same for every corner so that flat faces stay even.
std::array<Vector3, kRays> Rays(Vector3 normal) {
    const Vector3 helper = std::abs(normal.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    const Vector3 tangent = Vector3::Cross(helper, normal).Normalized();
    const Vector3 bitangent = Vector3::Cross(normal, tangent);
    std::array<Vector3, kRays> rays;
    for (int i = 0; i < kRays; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / kRays;
        const float across = std::sqrt(share), angle = 2.39996323f * static_cast<float>(i);
        rays[static_cast<std::size_t>(i)] = tangent * (across * std::cos(angle)) +
                                            normal * std::sqrt(1 - share) +
                                            bitangent * (across * std::sin(angle));
    }
    return rays;
}

float Openness(Vector3 corner, Vector3 normal, const std::vector<Triangle>& triangles) {
    std::vector<const Triangle*> near;
    for (const Triangle& t : triangles) {
        const bool inReach = corner.x > t.low.x - kReach && corner.x < t.high.x + kReach &&
                             corner.y > t.low.y - kReach && corner.y < t.high.y + kReach &&
                             corner.z > t.low.z - kReach && corner.z < t.high.z + kReach;
        if (inReach) near.push_back(&t);
    }
    const Vector3 origin = corner + normal * 1e-3f;
    int blocked = 0;
    for (const Vector3& ray : Rays(normal)) {
        const bool ground = ray.y < 0 && origin.y / -ray.y < kReach;
        if (ground ||
            std::any_of(near.begin(), near.end(), [&](const Triangle* t) { return Hits(*t, origin, ray); }))
            ++blocked;
    }
    return 1 - static_cast<float>(blocked) / kRays;
}

}  // namespace

void BakeAmbientOcclusion(std::vector<MeshVertex>& vertices) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vector3 a = Position(vertices[i]), b = Position(vertices[i + 1]), c = Position(vertices[i + 2]);
        triangles.push_back(
            {a,
             b,
             c,
             {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})},
             {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})}});
    }
    // A corner shared by several triangles of one face is worked out once.
    std::map<std::array<float, 6>, float> openness;
    for (MeshVertex& v : vertices) {
        const std::array<float, 6> key{v.position[0], v.position[1], v.position[2],
                                       v.normal[0],   v.normal[1],   v.normal[2]};
        auto found = openness.find(key);
        if (found == openness.end())
            found = openness.emplace(key, Openness(Position(v), Normal(v).Normalized(), triangles)).first;
        const float shade = 1 - kStrength * (1 - found->second);
        for (int channel = 0; channel < 3; ++channel) v.tint[channel] *= shade;
    }
}

}  // namespace kerbside
