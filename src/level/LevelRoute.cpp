/*
 * Turns a chain of waypoints into distances and back: Current flattens the level's children into
 * points, Project finds where a position falls along them, and Between cuts out a stretch, using
 * At to turn both ends back into positions.
 */
#include "LevelRoute.h"

#include <algorithm>
#include <limits>

#include "platform/World.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

LevelRoute LevelRoute::Current(World& world, const std::vector<Ref<GameObject>>& routes) {
    const int level = Progress::Of(world).CurrentLevel();
    // A level of 0 takes entry 0; without the max, the cast would wrap -1 to a huge index.
    const std::size_t index = static_cast<std::size_t>(std::max(level - 1, 0));
    if (index >= routes.size() || !routes[index]) return LevelRoute({});
    std::vector<Vector3> points;
    for (const auto& child : routes[index]->Children()) points.push_back(Flat(child->Position()));
    return LevelRoute(std::move(points));
}

// With waypoints (0, 0), (10, 0), (10, 10) in x and z, the point (12, 4) lies nearest segment 1, 2
// m off at t = 0.4, so its distance is 10 + 4 = 14.
LevelRoute::Place LevelRoute::Project(Vector3 point) const {
    Place best;
    float closest = std::numeric_limits<float>::max(), walked = 0;
    const Vector3 p = Flat(point);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector3 ab = points_[i + 1] - points_[i];
        const float length = ab.Length();
        const float t =
            length > 0 ? std::clamp(Vector3::Dot(p - points_[i], ab) / (length * length), 0.0f, 1.0f) : 0;
        const float offset = Vector3::Distance(p, points_[i] + ab * t);
        // On a tie, as at a shared waypoint, the earlier segment is kept.
        if (offset < closest) {
            closest = offset;
            best = {walked + t * length, i};
        }
        walked += length;
    }
    return best;
}

Vector3 LevelRoute::At(Place place) const {
    float walked = 0;
    for (std::size_t i = 0; i < place.segment && i + 1 < points_.size(); ++i)
        walked += Vector3::Distance(points_[i], points_[i + 1]);
    // Needs at least one point, or size() - 1 wraps; Between checks Usable first.
    const Vector3 a = points_[place.segment], b = points_[std::min(place.segment + 1, points_.size() - 1)];
    const float length = Vector3::Distance(a, b);
    return length > 0 ? a + (b - a) * std::clamp((place.distance - walked) / length, 0.0f, 1.0f) : a;
}

std::vector<Vector3> LevelRoute::Between(Place from, Place to) const {
    if (!Usable() || to.distance <= from.distance) return {};
    std::vector<Vector3> stretch{At(from)};
    for (std::size_t i = from.segment + 1; i <= to.segment; ++i) stretch.push_back(points_[i]);
    stretch.push_back(At(to));
    return stretch;
}

}  // namespace kerbside
