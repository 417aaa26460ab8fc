// A level's route as the scene lays it out: an object whose children are its waypoints in order,
// read flat (y = 0), with places along it measured in metres from its start. The HUD's
// instruments measure the way to the next stop along it; the mini-map draws the stretch ahead.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace kerbside {

class World;

class LevelRoute {
  public:
    struct Place {
        float distance = 0;       // metres from the route's start
        std::size_t segment = 0;  // the waypoint it follows
    };

    // The route of the level the store names current; entry i of `routes` is level i + 1's. Empty
    // when that level has none.
    static LevelRoute Current(World& world, const std::vector<Ref<GameObject>>& routes);
    explicit LevelRoute(std::vector<Vector3> points) : points_(std::move(points)) {}

    // Fewer than two waypoints make no way to follow.
    bool Usable() const { return points_.size() >= 2; }
    const std::vector<Vector3>& Points() const { return points_; }
    // The place on the route nearest `point`.
    Place Project(Vector3 point) const;
    // The route from one place to a later one: both ends and the waypoints between.
    std::vector<Vector3> Between(Place from, Place to) const;
    // The way the route runs at a place, flat and of unit length.
    Vector3 Heading(Place place) const;
    // The way from one place to another along the route, back along it when `to` lies behind.
    std::vector<Vector3> Way(Place from, Place to) const;
    // Whether the bus at `bus` has driven on past a stop at `stop` and has to turn round for it.
    static bool Passed(Place bus, Place stop) { return bus.distance - stop.distance > kPassedMetres; }

    // Past a stop's centre by more than half a bay and a bus's length: no reversing into it from there.
    static constexpr float kPassedMetres = 22;

  private:
    Vector3 At(Place place) const;

    std::vector<Vector3> points_;
};

}  // namespace kerbside
