#include "BusBay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"

namespace kerbside {

namespace {

constexpr float kNearAlong = 15;        // metres before or past the bay's ends that still count as near
constexpr float kNearAcross = 8;        // metres out from the bay's centre line: two lanes
constexpr float kOverhangSlack = 0.5f;  // a bumper over the bay's paint still lets passengers board

Vector3 Footprint(const GameObject& bus) {
    const GameObject* body = bus.FindChild("Body");
    return body ? body->LocalScale() : Vector3{2.5f, 3, 12};
}

std::string Metres(float metres) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << metres << " M";
    return text.str();
}

}  // namespace

const ClassInfo& BusBay::StaticClass() {
    static const ClassInfo info = DescribeClass<BusBay>("BusBay", [](ClassBuilder<BusBay>& c) {
        c.Field("kerbOffset", &BusBay::kerbOffset).Field("length", &BusBay::length);
    });
    return info;
}

bool BusBay::Fit::Inside() const {
    return kerbGap <= kKerbTolerance && headingDegrees <= kHeadingTolerance && overhang == 0;
}

// Measured flat, in the bay's own frame: the kerb is the line x = kerbOffset and runs along z.
BusBay::Fit BusBay::Measure(const GameObject& bus) const {
    const GameObject& stop = Owner();
    const Quaternion toBay = stop.Rotation().Inverse();
    const Vector3 size = Footprint(bus);
    const Vector3 centre = toBay * (bus.Position() - stop.Position());
    const Vector3 forward = toBay * bus.Forward();
    const Vector3 kerbSide = toBay * (bus.Position() + bus.Right() * (size.x / 2) - stop.Position());
    Fit fit;
    fit.across = centre.x;
    fit.along = centre.z;
    fit.kerbGap = std::max(0.0f, kerbOffset - kerbSide.x);
    // Facing against the kerb's way puts the doors on the road side: that is as far off as it gets.
    fit.headingDegrees = std::fabs(std::atan2(forward.x, forward.z)) * 180 / std::numbers::pi_v<float>;
    const float reach = std::fabs(forward.z) * size.z / 2 + std::fabs(forward.x) * size.x / 2;
    const float ahead = centre.z + reach - length / 2, behind = centre.z - reach + length / 2;
    if (ahead > kOverhangSlack) fit.overhang = ahead;
    if (behind < -kOverhangSlack) fit.overhang = behind;
    return fit;
}

bool BusBay::Near(const Fit& fit) const {
    return std::fabs(fit.along) <= length / 2 + kNearAlong && std::fabs(fit.across) <= kNearAcross;
}

// The gap first: it is what the driver steers for on the way in; the heading is put right at the
// kerb, and the place along it last, with the bus already in line.
std::string BusBay::Advice(const Fit& fit) {
    if (fit.kerbGap > kKerbTolerance) return "CLOSER TO THE KERB " + Metres(fit.kerbGap);
    if (fit.headingDegrees > kHeadingTolerance) return "STRAIGHTEN UP";
    if (fit.overhang > 0) return "BACK UP " + Metres(fit.overhang);
    if (fit.overhang < 0) return "PULL FORWARD " + Metres(-fit.overhang);
    return "";
}

}  // namespace kerbside
