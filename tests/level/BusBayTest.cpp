// A stop's bay answers a bus drawn up at its kerb and in line with it, and says what is off for a
// bus near it: measured in the bay's own frame, so a bay turned in the world measures alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/BusBay.h"
#include "platform/GameObject.h"

namespace kerbside::test {

namespace {

struct Placing {
    const char* what;
    float across;  // metres towards the kerb from the bay's centre line
    float along;   // metres ahead of the bay's centre
    float turn;    // degrees clockwise from the kerb's line
    bool inside;
    bool near;
    const char* advice;
};

// A 2.5 m by 12 m bus in a 20 m bay whose kerb is 1.5 m right of its centre line: at the centre
// line the bus's side is 0.25 m from the kerb.
const Placing kPlacings[] = {
    {"on the centre line", 0, 0, 0, true, true, ""},
    {"0.55 m from the kerb", -0.3f, 0, 0, true, true, ""},
    {"against the kerb's stone", 0.5f, 0, 0, true, true, ""},
    {"1.2 m from the kerb", -0.95f, 0, 0, false, true, "CLOSER TO THE KERB 1.2 M"},
    {"a lane out", -4.45f, 0, 0, false, true, "CLOSER TO THE KERB 4.7 M"},
    {"7 degrees out of line", 0, 0, 7, true, true, ""},
    {"10 degrees out of line", 0, 0, -10, false, true, "STRAIGHTEN UP"},
    {"facing against the kerb's way", 0.05f, 0, 180, false, true, "CLOSER TO THE KERB 2.7 M"},
    {"a bumper over the paint", 0, 4.3f, 0, true, true, ""},
    {"a metre past the bay's end", 0, 5, 0, false, true, "BACK UP 1.0 M"},
    {"short of the bay", 0, -5.5f, 0, false, true, "PULL FORWARD 1.5 M"},
    {"a block before the bay", -4.45f, -40, 0, false, false, "CLOSER TO THE KERB 4.7 M"},
    {"across the street", -9.95f, 0, 0, false, false, "CLOSER TO THE KERB 10.2 M"},
};

}  // namespace

TEST(BusBayTest, APlacedBusIsMeasuredInTheBaysFrame) {
    GameObject stop("PickUpStop");
    stop.SetPosition({50, 2, -30});
    stop.SetRotation(Quaternion::Euler({0, 90, 0}));
    auto& bay = static_cast<BusBay&>(stop.AddComponent(std::make_unique<BusBay>()));
    bay.kerbOffset = 1.5f;
    bay.length = 20;
    GameObject bus("Bus");
    bus.AddChild(std::make_unique<GameObject>("Body")).SetLocalScale({2.5f, 3, 12});
    for (const Placing& p : kPlacings) {
        SCOPED_TRACE(p.what);
        bus.SetPosition(stop.Position() + stop.Right() * p.across + stop.Forward() * p.along +
                        Vector3{0, -1.75f, 0});
        bus.SetRotation(Quaternion::Euler({0, 90 + p.turn, 0}));
        const BusBay::Fit fit = bay.Measure(bus);
        EXPECT_EQ(fit.Inside(), p.inside);
        EXPECT_EQ(bay.Near(fit), p.near);
        EXPECT_EQ(BusBay::Advice(fit), p.advice);
    }
}

}  // namespace kerbside::test
