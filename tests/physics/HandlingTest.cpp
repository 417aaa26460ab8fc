// Each bus template's drive measured on flat ground: 0-50 km/h, braking from 50 km/h and the
// turning circle lie in the ranges of docs/handling.md, the buses differ from one another, the
// figure the vehicle shop shows for 0-50 km/h is the measured one, and reverse is a useful speed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>

#include "BusTemplates.h"

namespace kerbside::test {

namespace {

struct Range {
    double low, high;
    bool Holds(double value) const { return value >= low && value <= high; }
};
// The ranges of docs/handling.md: a bus's pull, stop and turn, still easy on a phone.
constexpr Range kZeroToFifty{6, 16};  // seconds
constexpr Range kBraking{10, 30};     // metres from 50 km/h
constexpr Range kTurning{10, 30};     // metres, kerb to kerb of the root's circle

struct Measures {
    double zeroToFifty;
    double braking;
    double turning;
};

// The shop's "0-50 KM/H IN x S" figure of vehicle i, read from its scene file.
double ShownZeroToFifty(int index) {
    std::ifstream in(std::string(KERBSIDE_ASSETS) + "/scenes/VehicleSelection.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    const std::string picture = "Vehicle" + std::to_string(index);
    std::string figures;
    const std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& node,
                                                                      bool inside) {
        inside = inside || node.value("name", "") == picture;
        if (inside && node.value("name", "") == "Figures")
            for (const nlohmann::json& component : node["components"])
                if (component.value("type", "") == "UIText") figures = component.value("text", "");
        for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
            walk(child, inside);
    };
    for (const nlohmann::json& node : scene["objects"]) walk(node, false);
    std::smatch match;
    if (!std::regex_search(figures, match, std::regex(R"(0-50 KM/H IN ([0-9.]+) S)"))) return -1;
    return std::stod(match[1]);
}

bool Differ(const Measures& a, const Measures& b) {
    return std::fabs(a.zeroToFifty - b.zeroToFifty) > 0.4 || std::fabs(a.braking - b.braking) > 1 ||
           std::fabs(a.turning - b.turning) > 1;
}

}  // namespace

class HandlingTest : public BusTemplateFixture {
  protected:
    Measures Measure(const std::string& name) {
        Measures m{};
        BootBus(name);
        m.zeroToFifty = ZeroToFifty();
        BootBus(name);
        m.braking = BrakingFromFifty();
        BootBus(name);
        m.turning = TurningCircle();
        return m;
    }
};

TEST_F(HandlingTest, EachBusPullsStopsAndTurnsInRangeAndUnlikeTheOthers) {
    const std::vector<std::string>& names = BusTemplateNames();
    std::vector<Measures> all;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Measures m = Measure(names[i]);
        RecordProperty(names[i], std::to_string(m.zeroToFifty) + " s, " + std::to_string(m.braking) + " m, " +
                                     std::to_string(m.turning) + " m");
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(kZeroToFifty.Holds(m.zeroToFifty)) << m.zeroToFifty;
        EXPECT_TRUE(kBraking.Holds(m.braking)) << m.braking;
        EXPECT_TRUE(kTurning.Holds(m.turning)) << m.turning;
        EXPECT_NEAR(ShownZeroToFifty(static_cast<int>(i)), m.zeroToFifty, 0.25) << "the shop's figure";
        for (std::size_t j = 0; j < all.size(); ++j) {
            EXPECT_TRUE(Differ(m, all[j])) << "drives like the " << names[j];
            EXPECT_LT(m.zeroToFifty, all[j].zeroToFifty - 0.4)
                << "pulls no better than the cheaper " << names[j];
        }
        all.push_back(m);
    }
}

// The gearbox shows what it does: neutral at rest, up through the gears, reverse backwards.
TEST_F(HandlingTest, GearsShiftUpAndReverseMovesAtAUsefulSpeed) {
    BootBus("CityBus");
    EXPECT_EQ(Bus().gear, 0);
    Drive({1, 0, 0, false});
    int highest = 0;
    Until(
        [&] {
            EXPECT_GE(Bus().gear, highest) << "no shift down under full throttle";
            highest = std::max(highest, Bus().gear);
            return Kmh() >= 55;
        },
        40);
    EXPECT_EQ(highest, 3);
    Drive({0, 1, 0, false});
    Until([&] { return std::fabs(Kmh()) < 0.2f; }, 20);
    Drive({});
    Seconds(0.5);
    EXPECT_EQ(Bus().gear, 0);
    Drive({-1, 0, 0, false});
    Seconds(6);
    EXPECT_EQ(Bus().gear, -1);
    EXPECT_LT(Kmh(), -12) << "reverse crawls";
    EXPECT_GT(Kmh(), -16) << "reverse is governed";
}

// The body nods under braking and leans in a turn, enough to see and never enough to tip.
TEST_F(HandlingTest, TheBodyPitchesUnderBrakingAndRollsInATurn) {
    for (const std::string& name : BusTemplateNames()) {
        SCOPED_TRACE(name);
        BootBus(name);
        ZeroToFifty();
        Drive({0, 1, 0, false});
        float nose = 0;
        Until(
            [&] {
                nose = std::min(nose, Object("Bus").Forward().y);
                return std::fabs(Kmh()) < 0.2f;
            },
            20);
        BootBus(name);
        Drive({1, 0, 0, false});
        Until([&] { return Kmh() >= 30; }, 30);
        float lean = 0;
        for (int frame = 0; frame < 240; ++frame) {
            Drive({Kmh() < 30 ? 0.6f : 0.0f, 0, 0.6f, false});
            Frames(1);
            lean = std::max(lean, std::fabs(Object("Bus").Right().y));
        }
        const float pitchDegrees = std::asin(-nose) * 57.2958f, rollDegrees = std::asin(lean) * 57.2958f;
        EXPECT_GT(pitchDegrees, 0.1f) << "the nose must dip";
        EXPECT_LT(pitchDegrees, 5);
        EXPECT_GT(rollDegrees, 0.5f) << "the body must lean";
        EXPECT_LT(rollDegrees, 6);
        EXPECT_GT(Object("Bus").Up().y, 0.99f);
    }
}

// The figures docs/handling.md sets beside real buses: each bus's governed top speed is reached
// on the flat (within a few km/h of its limit, before the ground runs out), and its turning circle
// kerb to kerb (the outer front tyre's edge, at 5 km/h) is near the circle its middle drives.
TEST_F(HandlingTest, EachBusReachesItsTopSpeedAndHasAKerbToKerbTurningCircle) {
    for (const std::string& name : BusTemplateNames()) {
        SCOPED_TRACE(name);
        BootBus(name);
        const float limit = Bus().topSpeedKmh;
        const float top = TopSpeed();
        EXPECT_LE(Object("Bus").Position().z, 300) << "still on the ground";
        EXPECT_GT(top, limit - 4);
        EXPECT_LE(top, limit);
        BootBus(name);
        const float middle = TurningCircle();
        BootBus(name);
        const float halfWidth = std::fabs(Bus().wheelPositions.front().x) + 0.15f;
        const float kerbToKerb = KerbToKerbCircle(halfWidth);
        RecordProperty(
            name, "top " + std::to_string(top) + " km/h, kerb to kerb " + std::to_string(kerbToKerb) + " m");
        EXPECT_GT(kerbToKerb, 10);
        EXPECT_LT(kerbToKerb, middle + 8);
    }
}

}  // namespace kerbside::test
