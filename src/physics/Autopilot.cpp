#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "DrivingRoute.h"
#include "engine/BoxCollider.h"
#include "engine/SceneGraph.h"

namespace kerbside {

namespace {

constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;
constexpr float kComfortBraking = 1.6f;  // m/s^2 the autopilot plans its stops and slow-downs with
constexpr float kCornerSpeed = 4.5f;     // m/s through a right-angle turn
constexpr float kCreepSpeed = 1.2f;      // m/s for the last metres into a stop
constexpr float kStoppedSpeed = 0.1f;    // m/s
constexpr std::size_t kSearchAhead = 4;  // segments searched past the current one each frame
// A volume beside the route (a bay at the kerb) is pulled into over this stretch before its centre,
// and the bus runs straight for the last of it, so it stands in line with the kerb.
constexpr float kPullInFrom = 48;  // metres before the volume's centre
constexpr float kPullInTo = 16;
// A pull-in begins only once the bus is out of the last turn before the volume, so it never swings
// across the kerb of a corner it is still taking.
constexpr float kPullInAfterTurn = 14;  // metres past the turn's waypoint
constexpr float kLeastPullIn = 16;      // metres a pull-in takes at the least
constexpr float kCornerSpan = 10;       // metres before and after a waypoint that its turn is measured over
constexpr float kTurnDegrees = 10;      // a waypoint turning more than this is part of a turn
// Pedals as a bus driver works them with passengers standing: full throttle and a stamp on the brake
// throw them, so the autopilot keeps to about 1.5 m/s² either way.
constexpr float kMostThrottle = 0.7f;
constexpr float kMostBrake = 0.45f;
constexpr float kMostPullIn = 8;  // farther off the route the volume is not beside it

// Dropping the height makes route lengths and offsets horizontal, so a waypoint placed above or
// below the bus adds no distance.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Gives 0 for straight on and 90 for a right angle, to either side. Rounding can push the dot
// product of two unit vectors just past 1, where acos would return NaN, hence the clamp.
float TurnDegrees(Vector3 in, Vector3 out) {
    const Vector3 a = Flat(in).Normalized(), b = Flat(out).Normalized();
    return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f)) * kRadToDeg;
}

void CollectTriggerBoxes(const GameObject& object, std::vector<Autopilot::Box>& boxes) {
    if (!object.ActiveSelf()) return;
    if (const auto* box = object.GetComponent<BoxCollider>(); box && box->isTrigger && box->Enabled()) {
        // The collider's size is in local units, so the scales up the parent chain are multiplied
        // in: a size of 4 under scales 0.5 and 3 has a half extent of 4 * 1.5 / 2 = 3. A mirrored
        // object has a negative scale; without fabs its box could contain no point.
        Vector3 scale = object.LocalScale();
        for (const GameObject* p = object.Parent(); p; p = p->Parent())
            scale = {scale.x * p->LocalScale().x, scale.y * p->LocalScale().y, scale.z * p->LocalScale().z};
        const Vector3 half{std::fabs(box->size.x * scale.x) / 2, std::fabs(box->size.y * scale.y) / 2,
                           std::fabs(box->size.z * scale.z) / 2};
        const Vector3 centre = object.TransformPoint(box->center);
        boxes.push_back({centre, object.Rotation(), half});
    }
    for (const auto& child : object.Children()) CollectTriggerBoxes(*child, boxes);
}

template <class T>
T* FirstLive(const SceneGraph& graph, bool (*accept)(const T&)) {
    T* found = nullptr;
    // The walk is not broken off at a match; later visits return at once, so the first match in
    // the graph's order is kept.
    graph.ForEach([&](GameObject& object) {
        if (found || !object.ActiveInHierarchy()) return;
        if (T* component = object.GetComponent<T>(); component && component->Enabled() && accept(*component))
            found = component;
    });
    return found;
}

}  // namespace

// Undoing the box's rotation lets the test compare plain half sizes. The local height is ignored,
// so it does not matter how high the bus's origin sits.
bool Autopilot::Box::ContainsAcross(Vector3 point) const {
    const Vector3 local = rotation.Inverse() * (point - centre);
    return std::fabs(local.x) <= halfSize.x && std::fabs(local.z) <= halfSize.z;
}

std::optional<Autopilot> Autopilot::Toward(const SceneGraph& graph, const GameObject& target,
                                           std::string& error) {
    VehicleController* bus =
        FirstLive<VehicleController>(graph, [](const VehicleController& v) { return v.playerControlled; });
    if (!bus) {
        error = "no player's bus (a live VehicleController with playerControlled) in the scene";
        return std::nullopt;
    }
    DrivingRoute* route = FirstLive<DrivingRoute>(graph, [](const DrivingRoute&) { return true; });
    if (!route) {
        error = "no live DrivingRoute in the scene";
        return std::nullopt;
    }
    std::vector<Vector3> points;
    for (const Ref<GameObject>& waypoint : route->waypoints)
        if (const GameObject* point = waypoint.Get()) points.push_back(point->Position());
    // Project and PointAt take the direction beyond the route's end from its last two points, so
    // one point is not enough. Empty waypoint references were dropped above, which joins their
    // neighbours directly.
    if (points.size() < 2) {
        error = "the DrivingRoute on " + route->Owner().Name() + " has fewer than two waypoints";
        return std::nullopt;
    }
    std::vector<Box> boxes;
    CollectTriggerBoxes(target, boxes);
    // Drive reads the first box to place the target on the route, so the list must not be empty.
    if (boxes.empty()) {
        error = target.Name() + " has no trigger volume (a BoxCollider with isTrigger)";
        return std::nullopt;
    }
    return Autopilot(Ref<VehicleController>(bus), std::move(points), std::move(boxes), route->cruiseSpeedKmh);
}

Autopilot::Autopilot(Ref<VehicleController> bus, std::vector<Vector3> route, std::vector<Box> target,
                     float cruiseKmh)
    : bus_(bus),
      route_(std::move(route)),
      target_(std::move(target)),
      cruise_(std::max(cruiseKmh, 5.0f) / 3.6f) {
    // Waypoints 30 m and then 40 m apart give 0, 30, 70. The values never fall, which the binary
    // search in PointAt relies on.
    distanceAt_.push_back(0);
    for (std::size_t i = 1; i < route_.size(); ++i)
        distanceAt_.push_back(distanceAt_.back() + Vector3::Distance(Flat(route_[i - 1]), Flat(route_[i])));
}

bool Autopilot::Inside() const {
    const VehicleController* bus = bus_.Get();
    if (!bus) return false;
    const Vector3 position = bus->Owner().Position();
    return std::any_of(target_.begin(), target_.end(),
                       [&](const Box& box) { return box.ContainsAcross(position); });
}

std::optional<VehicleInput> Autopilot::Drive() {
    VehicleController* controller = bus_.Get();
    if (!controller) return std::nullopt;
    const GameObject& bus = controller->Owner();
    const float speed = controller->speedKmh / 3.6f;
    // The first fix searches the whole route; later ones only a little ahead, so a route that
    // passes the same corner twice is followed in order.
    const std::size_t last = route_.size() - 1;
    const Projection at = located_
                              ? Project(bus.Position(), segment_, std::min(last, segment_ + kSearchAhead))
                              : Project(bus.Position(), 0, last);
    // The target is sought from the bus onwards: a route may pass near the drop-off stop earlier on.
    if (!located_) {
        targetDistance_ = Project(target_.front().centre, at.segment, last).distance;
        const float offset =
            Vector3::Dot(Flat(target_.front().centre - PointAt(targetDistance_)), RightAt(targetDistance_));
        targetOffset_ = std::fabs(offset) <= kMostPullIn ? offset : 0;
        pullInFrom_ = PullInStart(targetDistance_);
    }
    located_ = true;
    segment_ = at.segment;
    along_ = at.distance;
    remaining_ = targetDistance_ - along_;

    const bool inside = Inside();
    if (inside && (remaining_ < 1.0f || std::fabs(speed) < kCreepSpeed)) {
        if (std::fabs(speed) < kStoppedSpeed) arrived_ = true;
        return VehicleInput{0, 1, 0, false};
    }
    if (remaining_ < 0 && std::fabs(speed) < kStoppedSpeed * 5) {
        // Rolled past the volume: back up along the route, wheels straight.
        return VehicleInput{-0.4f, 0, 0, false};
    }
    float wanted = std::min(cruise_, SpeedLimitAhead(along_, speed));
    const float toStop = std::max(0.0f, remaining_);
    wanted =
        std::min(wanted, std::max(std::sqrt(2 * kComfortBraking * toStop), toStop > 0.5f ? kCreepSpeed : 0));
    VehicleInput input = Pedals(speed, wanted);
    input.steer = Steering(bus, *controller, speed);
    return input;
}

float Autopilot::SpeedLimitAhead(float along, float speed) const {
    const float horizon = along + 15 + speed * speed / (2 * kComfortBraking);
    float limit = cruise_;
    for (std::size_t i = segment_ + 1; i + 1 < route_.size() && distanceAt_[i] <= horizon; ++i) {
        const float turn = TurnAround(distanceAt_[i]);
        const float corner = cruise_ + (kCornerSpeed - cruise_) * std::clamp(turn / 90, 0.0f, 1.0f);
        const float distance = std::max(0.0f, distanceAt_[i] - along - 4);
        limit = std::min(limit, std::sqrt(corner * corner + 2 * kComfortBraking * distance));
    }
    return limit;
}

float Autopilot::Steering(const GameObject& bus, const VehicleController& controller, float speed) const {
    const float lookAhead = std::clamp(5 + 0.8f * std::fabs(speed), 6.0f, 18.0f);
    const Vector3 aim = AimAt(along_ + lookAhead);
    const Vector3 local = bus.Rotation().Inverse() * (aim - bus.Position());
    const float distance = std::max(1.0f, std::hypot(local.x, local.z));
    const float alpha = std::atan2(local.x, local.z);
    float front = -std::numeric_limits<float>::max(), rear = std::numeric_limits<float>::max();
    for (Vector3 wheel : controller.wheelPositions) {
        front = std::max(front, wheel.z);
        rear = std::min(rear, wheel.z);
    }
    const float wheelbase = controller.wheelPositions.empty() ? 6 : std::max(1.0f, front - rear);
    const float angle = std::atan(2 * wheelbase * std::sin(alpha) / distance) * kRadToDeg;
    // The rig narrows the lock with speed; aim with the lock it will give.
    const float share =
        std::clamp(std::fabs(speed) / std::max(1.0f, controller.topSpeedKmh / 3.6f), 0.0f, 1.0f);
    const float lock = std::max(1.0f, controller.steerLockDegrees * (1 - 0.55f * share));
    return std::clamp(angle / lock, -1.0f, 1.0f);
}

VehicleInput Autopilot::Pedals(float speed, float wanted) const {
    const float error = wanted - speed;
    if (error > 0) return {std::clamp(0.15f + 0.6f * error, 0.0f, kMostThrottle), 0, 0, false};
    if (error < -0.3f) return {0, std::clamp(-0.4f * error, 0.0f, kMostBrake), 0, false};
    return {};
}

Autopilot::Projection Autopilot::Project(Vector3 point, std::size_t from, std::size_t to) const {
    Projection best{0, std::numeric_limits<float>::max(), from};
    const Vector3 p = Flat(point);
    for (std::size_t i = from; i < to && i + 1 < route_.size(); ++i) {
        const Vector3 a = Flat(route_[i]), b = Flat(route_[i + 1]);
        const Vector3 ab = b - a;
        const float length2 = ab.SquaredLength();
        // The clamp keeps the nearest point on the segment, and two waypoints at the same spot
        // count as a single point instead of dividing by zero.
        const float t = length2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0;
        const float offset = Vector3::Distance(p, a + ab * t);
        if (offset < best.offset) best = {distanceAt_[i] + t * std::sqrt(length2), offset, i};
    }
    // Past the end of the last segment the route runs on straight.
    if (best.segment + 2 == route_.size()) {
        // Without this the distance would freeze at the route's end and an overshoot there would
        // go unnoticed: 3 m past the end of a 70 m route counts as 73.
        const Vector3 a = Flat(route_[route_.size() - 2]), b = Flat(route_.back());
        const Vector3 direction = (b - a).Normalized();
        const float beyond = Vector3::Dot(p - b, direction);
        if (beyond > 0) best.distance = distanceAt_.back() + beyond;
    }
    return best;
}

// The route, drawn aside towards a volume beside it as the bus nears it.
Vector3 Autopilot::AimAt(float distance) const {
    const float t =
        std::clamp((distance - pullInFrom_) / (targetDistance_ - kPullInTo - pullInFrom_), 0.0f, 1.0f);
    return PointAt(distance) + RightAt(distance) * (targetOffset_ * t * t * (3 - 2 * t));
}

// Where the pull-in towards a volume at `target` along the route begins: its full length before the
// volume, or later when a turn comes within it.
float Autopilot::PullInStart(float target) const {
    float start = target - kPullInFrom;
    for (std::size_t i = 1; i + 1 < route_.size() && distanceAt_[i] < target; ++i) {
        const float turn = TurnDegrees(route_[i] - route_[i - 1], route_[i + 1] - route_[i]);
        if (turn > kTurnDegrees) start = std::max(start, distanceAt_[i] + kPullInAfterTurn);
    }
    return std::min(start, target - kPullInTo - kLeastPullIn);
}

// How far the route turns about a distance along it, over a corner's span: a corner rounded into
// several waypoints turns as much as a sharp one.
float Autopilot::TurnAround(float distance) const {
    const Vector3 at = PointAt(distance);
    return TurnDegrees(at - PointAt(distance - kCornerSpan), PointAt(distance + kCornerSpan) - at);
}

// Across the route at a distance along it: +x of a heading of +z.
Vector3 Autopilot::RightAt(float distance) const {
    const Vector3 ahead = Flat(PointAt(distance + 0.5f) - PointAt(distance - 0.5f)).Normalized();
    return {ahead.z, 0, -ahead.x};
}

Vector3 Autopilot::PointAt(float distance) const {
    if (distance >= distanceAt_.back()) {
        const Vector3 direction = Flat(route_.back() - route_[route_.size() - 2]).Normalized();
        return route_.back() + direction * (distance - distanceAt_.back());
    }
    // For waypoints at 0, 30 and 70, a distance of 45 finds index 2 and t = 15 / 40 = 0.375. The
    // return above ensures that a later waypoint exists, and the minimum of 1 that there is one
    // before it.
    const auto next = std::upper_bound(distanceAt_.begin(), distanceAt_.end(), distance);
    const std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, next - distanceAt_.begin()));
    const float span = distanceAt_[i] - distanceAt_[i - 1];
    const float t = span > 0 ? (distance - distanceAt_[i - 1]) / span : 0;
    return Vector3::Lerp(route_[i - 1], route_[i], std::clamp(t, 0.0f, 1.0f));
}

}  // namespace kerbside
