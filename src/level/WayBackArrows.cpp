/*
 * Works out the way back from the bus to its stop every frame and moves the existing child
 * chevrons along it, creating none. WayBack returns an empty list whenever there is nothing to
 * lead back to, and Lay then hides all the children, so no separate clearing step is needed.
 */
#include "WayBackArrows.h"

#include <cmath>
#include <numbers>

#include "LevelManager.h"
#include "LevelRoute.h"
#include "NextStop.h"
#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

namespace {

constexpr float kAboveRoad = 0.03f;  // over the asphalt, under nothing that stands on it

}  // namespace

const ClassInfo& WayBackArrows::StaticClass() {
    static const ClassInfo info =
        DescribeClass<WayBackArrows>("WayBackArrows", [](ClassBuilder<WayBackArrows>& c) {
            c.Field("Routes", &WayBackArrows::Routes)
                .Field("spacing", &WayBackArrows::spacing)
                .Field("stopMargin", &WayBackArrows::stopMargin)
                .Field("oppositeLane", &WayBackArrows::oppositeLane);
        });
    return info;
}

void WayBackArrows::Update() { Lay(WayBack()); }

// Empty unless the bus has passed the stop it drives to.
std::vector<Vector3> WayBackArrows::WayBack() const {
    const LevelManager* manager = LevelManager::Instance.Get();
    const GameObject* bus = manager ? manager->PlayerBus().Get() : nullptr;
    const GameObject* stop = NextStop::In(world());
    if (!bus || !stop) return {};
    const LevelRoute route = LevelRoute::Current(world(), Routes);
    if (!route.Usable()) return {};
    const LevelRoute::Place at = route.Project(bus->Position());
    const LevelRoute::Place target = route.Project(stop->Position());
    return LevelRoute::Passed(at, target) ? route.Way(at, target) : std::vector<Vector3>{};
}

// Each chevron points along the way back, towards the stop; those the way has no room for rest.
void WayBackArrows::Lay(const std::vector<Vector3>& way) {
    // walked is the length of way before the current segment. Both carry over between chevrons
    // because nextAt only grows. On segments of 20 and 30 m, with the defaults, the chevrons stand
    // at 15 m, then at 30 m (10 m into the second); the one due at 45 m exceeds 50 - 12 = 38 and
    // is hidden.
    float walked = 0, nextAt = spacing, length = 0;
    for (std::size_t i = 0; i + 1 < way.size(); ++i) length += Vector3::Distance(way[i], way[i + 1]);
    std::size_t segment = 0;
    for (const auto& chevron : Owner().Children()) {
        for (; segment + 1 < way.size(); ++segment) {
            const float span = Vector3::Distance(way[segment], way[segment + 1]);
            // With a positive spacing walked stays below nextAt, so a zero-length segment is
            // passed over and direction below has a length to normalise.
            if (walked + span >= nextAt) break;
            walked += span;
        }
        const bool shown = segment + 1 < way.size() && nextAt <= length - stopMargin;
        if (chevron->ActiveSelf() != shown) chevron->SetActive(shown);
        // nextAt stays as it is, so the remaining children fail the same test and are hidden too.
        if (!shown) continue;
        const Vector3 a = way[segment], b = way[segment + 1];
        const Vector3 direction = (b - a).Normalized();
        // The direction turned a quarter to the right on the ground: heading +z gives +x.
        const Vector3 right{direction.z, 0, -direction.x};
        const Vector3 point = a + direction * (nextAt - walked) + right * oppositeLane;
        chevron->SetPosition({point.x, kAboveRoad, point.z});
        const float heading = std::atan2(direction.x, direction.z) * 180 / std::numbers::pi_v<float>;
        chevron->SetRotation(Quaternion::Euler({0, heading, 0}));
        nextAt += spacing;
    }
}

}  // namespace kerbside
