/*
 * Works out each way's aspect from the game clock whenever it is asked for and stores no phase.
 * Update lights the lamps and switches the cars' CarDriving on or off, while Shows and RanRed
 * answer for other vehicles. They all read the same TurnStarting, so lamps, waiting cars and the
 * red-light test agree at any one game time.
 */
#include "TrafficLight.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

namespace {

// How far short of the line a car is caught: more than it drives in a frame.
constexpr float kWaitingRoom = 4;
// Heading into the crossing: the centre lies within about 25 degrees of straight ahead.
constexpr float kHeadingInto = 0.9f;

}  // namespace

const ClassInfo& TrafficLight::StaticClass() {
    static const ClassInfo info =
        DescribeClass<TrafficLight>("TrafficLight", [](ClassBuilder<TrafficLight>& c) {
            c.Field("greenSeconds", &TrafficLight::greenSeconds)
                .Field("amberSeconds", &TrafficLight::amberSeconds)
                .Field("offsetSeconds", &TrafficLight::offsetSeconds)
                .Field("northSouthHeads", &TrafficLight::northSouthHeads)
                .Field("eastWestHeads", &TrafficLight::eastWestHeads)
                .Field("cars", &TrafficLight::cars)
                .Field("stopLine", &TrafficLight::stopLine);
        });
    return info;
}

void TrafficLight::Update() {
    Light(northSouthHeads.Get(), NorthSouth());
    Light(eastWestHeads.Get(), EastWest());
    // Written every frame for each listed car, so a CarDriving disabled elsewhere is switched on
    // again here unless this light holds it.
    for (const Ref<CarDriving>& car : cars)
        if (car) car->SetEnabled(!Holds(car->Owner()));
}

bool TrafficLight::Holds(const GameObject& car) const {
    Vector3 toCentre = Owner().Position() - car.Position();
    toCentre.y = 0;
    const float distance = toCentre.Length();
    // With the default line at 12 m, a car 14 m from the centre can be held, while one at 11 m or
    // 17 m drives on.
    if (distance < stopLine || distance > stopLine + kWaitingRoom) return false;
    if (Vector3::Dot(car.Forward(), toCentre / distance) < kHeadingInto) return false;
    return Shows(car.Forward()) != Aspect::Green;
}

TrafficLight::Aspect TrafficLight::Shows(Vector3 heading) const {
    return std::fabs(heading.z) >= std::fabs(heading.x) ? NorthSouth() : EastWest();
}

bool TrafficLight::RanRed(Vector3 from, Vector3 to) const {
    const Vector3 centre = Owner().Position();
    Vector3 heading = to - from;
    heading.y = 0;
    // A vehicle that has not moved over the ground has no heading to pick a way from.
    if (heading.Length() <= 0) return false;
    const bool northSouth = std::fabs(heading.z) >= std::fabs(heading.x);
    const float way = (northSouth ? heading.z : heading.x) > 0 ? 1.0f : -1.0f;
    // Along the way of travel, negative short of the centre.
    const float before = way * (northSouth ? from.z - centre.z : from.x - centre.x);
    const float after = way * (northSouth ? to.z - centre.z : to.x - centre.x);
    const float across = northSouth ? to.x - centre.x : to.z - centre.z;
    // Southbound from 13 m to 11 m north of the centre gives before = -13 and after = -11, which
    // crosses the line at -12. The strict and the inclusive comparison count a move that ends
    // exactly on the line once, not again in the next frame. The limit on across leaves out
    // traffic passing beside the crossing.
    return before < -stopLine && after >= -stopLine && std::fabs(across) <= stopLine &&
           Shows(heading) == Aspect::Red;
}

double TrafficLight::TurnSeconds() const {
    // The 0.1 floor keeps a turn above zero, since TurnStarting divides by the cycle through fmod;
    // TurnStarting repeats the same floor for green.
    return std::max(greenSeconds, 0.1f) + std::max(amberSeconds, 0.0f);
}

// The first half of the cycle is north-south's turn, the second east-west's.
TrafficLight::Aspect TrafficLight::NorthSouth() const { return TurnStarting(0); }
TrafficLight::Aspect TrafficLight::EastWest() const { return TurnStarting(TurnSeconds()); }

TrafficLight::Aspect TrafficLight::TurnStarting(double shift) const {
    const double turn = TurnSeconds();
    double at = std::fmod(world().Time().time + offsetSeconds - shift, 2 * turn);
    // fmod keeps the sign of its first argument. With the defaults (turn 10, cycle 20) east-west
    // at time 4 gives 4 - 10 = -6, which becomes 14 and so red; at time 13 it gives 3, green.
    if (at < 0) at += 2 * turn;
    if (at >= turn) return Aspect::Red;
    return at < std::max(greenSeconds, 0.1f) ? Aspect::Green : Aspect::Amber;
}

void TrafficLight::Light(GameObject* heads, Aspect aspect) {
    if (!heads) return;
    for (const auto& head : heads->Children()) {
        for (const auto& [name, lit] : {std::pair{"Red", Aspect::Red}, std::pair{"Amber", Aspect::Amber},
                                        std::pair{"Green", Aspect::Green}})
            if (GameObject* lamp = head->FindChild(name)) lamp->SetActive(aspect == lit);
    }
}

}  // namespace kerbside
