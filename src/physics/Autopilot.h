// Drives a bus along a level's route through its pedals and steering only, as a player would, and
// brings it to rest inside a target trigger volume. Steering aims at a point a speed-dependent
// distance ahead on the route (pure pursuit); speed is held to the route's cruise speed, lowered
// ahead of turns and, near the target, to what lets the bus stop at the volume's centre. A volume
// beside the route, such as a bay at the kerb, is pulled into and driven along in line.
// One Drive call per frame gives that frame's input; the caller hands it to the VehicleController.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VehicleController.h"
#include "VehicleInput.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class SceneGraph;

class Autopilot {
  public:
    struct Box {
        Vector3 centre;
        Quaternion rotation;
        Vector3 halfSize;
        bool ContainsAcross(Vector3 point) const;  // inside in the horizontal plane of the box
    };

    // The player's bus (the first live player-controlled VehicleController), the live route and the
    // trigger boxes of `target` and its children. Empty with `error` set when one is missing.
    static std::optional<Autopilot> Toward(const SceneGraph& graph, const GameObject& target,
                                           std::string& error);

    Autopilot(Ref<VehicleController> bus, std::vector<Vector3> route, std::vector<Box> target,
              float cruiseKmh);

    // This frame's input; absent when the bus is gone.
    std::optional<VehicleInput> Drive();
    bool Arrived() const { return arrived_; }
    Ref<VehicleController> Bus() const { return bus_; }
    // Distance left along the route to the target, for messages.
    float RemainingMetres() const { return remaining_; }
    bool Inside() const;

  private:
    struct Projection {
        float distance;  // along the route from its first point
        float offset;    // away from the route
        std::size_t segment;
    };
    Projection Project(Vector3 point, std::size_t from, std::size_t to) const;
    Vector3 PointAt(float distance) const;
    Vector3 AimAt(float distance) const;
    float PullInStart(float target) const;
    float TurnAround(float distance) const;
    Vector3 RightAt(float distance) const;
    float SpeedLimitAhead(float along, float speed) const;
    float Steering(const GameObject& bus, const VehicleController& controller, float speed) const;
    VehicleInput Pedals(float speed, float wanted) const;

    Ref<VehicleController> bus_;
    std::vector<Vector3> route_;
    std::vector<float> distanceAt_;  // along the route at each waypoint
    std::vector<Box> target_;
    float cruise_;
    float targetDistance_ = 0;
    float targetOffset_ = 0;  // of the volume's centre, to the right of the route
    float pullInFrom_ = 0;    // distance along the route where the pull-in begins
    std::size_t segment_ = 0;
    bool located_ = false;
    bool arrived_ = false;
    float remaining_ = 0;
    float along_ = 0;
};

}  // namespace kerbside
