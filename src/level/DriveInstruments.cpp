#include "DriveInstruments.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "BusBay.h"
#include "LevelManager.h"
#include "NextStop.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/VehicleGauge.h"
#include "platform/World.h"

namespace kerbside {

namespace {

constexpr float kTurnDegrees = 35;     // a change of heading that counts as a turn
constexpr float kStraightDegrees = 5;  // less at a waypoint is the road running on
constexpr float kTurnHorizon = 250;    // metres ahead within which the next turn is named

std::string Metres(float metres) {
    const int rounded = metres < 100 ? static_cast<int>(std::lround(metres / 5)) * 5
                                     : static_cast<int>(std::lround(metres / 10)) * 10;
    std::ostringstream text;
    text << rounded << " M";
    return text.str();
}

// D with the forward gear engaged ("D2"), so each shift shows; R and N alone.
std::string GearName(int gear) {
    if (gear < 0) return "R";
    if (gear == 0) return "N";
    std::ostringstream text;
    text << 'D' << gear;
    return text.str();
}

}  // namespace

const ClassInfo& DriveInstruments::StaticClass() {
    static const ClassInfo info =
        DescribeClass<DriveInstruments>("DriveInstruments", [](ClassBuilder<DriveInstruments>& c) {
            c.Field("Speed", &DriveInstruments::Speed)
                .Field("Gear", &DriveInstruments::Gear)
                .Field("Way", &DriveInstruments::Way)
                .Field("BayAdvice", &DriveInstruments::BayAdvice)
                .Field("Routes", &DriveInstruments::Routes);
        });
    return info;
}

void DriveInstruments::Update() {
    const LevelManager* manager = LevelManager::Instance.Get();
    if (!manager || manager->Buses.empty()) return;
    const GameObject* bus = manager->PlayerBus().Get();
    if (!bus) return;
    ShowGauge(*bus);
    ShowWay(*bus);
    if (BayAdvice) ShowBayAdvice(*bus);
}

void DriveInstruments::ShowGauge(const GameObject& bus) {
    const VehicleGauge* gauge = bus.GetComponent<VehicleGauge>();
    if (!gauge) return;
    std::ostringstream speed;
    speed << std::lround(std::fabs(gauge->speedKmh)) << " km/h";
    Speed->text = speed.str();
    Gear->text = GearName(gauge->gear);
}

void DriveInstruments::ShowWay(const GameObject& bus) {
    const LevelRoute route = LevelRoute::Current(world(), Routes);
    const GameObject* stop = NextStop::In(world());
    if (!route.Usable() || !stop) {
        Way->text.clear();
        return;
    }
    const LevelRoute::Place at = route.Project(bus.Position());
    const LevelRoute::Place target = route.Project(stop->Position());
    const std::string name = stop->Name() == "PickUpStop" ? "PICK-UP " : "DROP-OFF ";
    std::ostringstream way;
    if (LevelRoute::Passed(at, target)) {
        // Once the bus has turned round, the way line only counts down the way back.
        const bool goingOn = Vector3::Dot(bus.Forward(), route.Heading(at)) > 0;
        way << (goingOn ? "TURN BACK     " : "") << name << Metres(at.distance - target.distance);
    } else {
        const std::string turn = TurnAhead(route.Points(), at, target.distance);
        way << name << Metres(std::max(0.0f, target.distance - at.distance));
        if (!turn.empty()) way << "     " << turn;
    }
    Way->text = way.str();
}

// Only near the bay: elsewhere the way line has the driver's attention.
void DriveInstruments::ShowBayAdvice(const GameObject& bus) {
    const GameObject* stop = NextStop::In(world());
    const BusBay* bay = stop ? stop->GetComponent<BusBay>() : nullptr;
    if (!bay) {
        BayAdvice->text.clear();
        return;
    }
    const BusBay::Fit fit = bay->Measure(bus);
    BayAdvice->text = bay->Near(fit) ? BusBay::Advice(fit) : "";
}

// The first turn ahead, before the stop: "LEFT IN 80 M". A corner's arc spreads its turn over a
// few waypoints, so the heading changes of neighbouring waypoints add up into one turn.
std::string DriveInstruments::TurnAhead(const std::vector<Vector3>& route, LevelRoute::Place bus,
                                        float stopDistance) {
    float walked = 0, turning = 0, turnStart = 0;
    for (std::size_t i = 0; i + 2 < route.size(); ++i) {
        walked += Vector3::Distance(route[i], route[i + 1]);
        const std::size_t corner = i + 1;
        if (corner <= bus.segment) continue;
        if (walked > stopDistance || walked - bus.distance > kTurnHorizon) break;
        const float change = HeadingChange(route[i], route[corner], route[corner + 1]);
        if (std::fabs(change) > kStraightDegrees) {
            if (turning == 0) turnStart = walked;
            turning += change;
            continue;
        }
        if (std::fabs(turning) >= kTurnDegrees) break;
        turning = 0;
    }
    if (std::fabs(turning) < kTurnDegrees) return "";
    std::ostringstream text;
    text << (turning > 0 ? "RIGHT" : "LEFT") << " IN " << Metres(std::max(0.0f, turnStart - bus.distance));
    return text.str();
}

// Degrees the heading turns at `corner`; heading +z with +x on the right, a right turn is positive.
float DriveInstruments::HeadingChange(Vector3 from, Vector3 corner, Vector3 to) {
    const Vector3 in = (corner - from).Normalized();
    const Vector3 out = (to - corner).Normalized();
    return std::atan2(Vector3::Cross(in, out).y, Vector3::Dot(in, out)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace kerbside
