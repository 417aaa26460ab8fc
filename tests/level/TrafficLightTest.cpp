// A car at a lit crossing waits short of the stop line while its way is red or amber and drives on
// at green, and the heads show the way's light; all of it on the game's clock, so it repeats.
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "level/CarDriving.h"
#include "level/TrafficLight.h"

namespace kerbside::test {

namespace {

// The crossing at the origin; north-south has the first 5 s of green, then 1 s of amber, then
// east-west its 6 s. The car comes from the west heading east at 10 m/s, so it reaches the line
// (12 m short of the centre) while its way is red, after 1.4 s.
constexpr const char* kCrossing = R"({"objects": [
    {"name": "Crossing", "components": [{"type": "TrafficLight", "greenSeconds": 5, "amberSeconds": 1,
        "northSouthHeads": "Crossing/NS", "eastWestHeads": "Crossing/EW", "cars": ["Car"]}], "children": [
        {"name": "NS", "children": [{"name": "Head", "children": [
            {"name": "Red"}, {"name": "Amber"}, {"name": "Green"}]}]},
        {"name": "EW", "children": [{"name": "Head", "children": [
            {"name": "Red"}, {"name": "Amber"}, {"name": "Green"}]}]}]},
    {"name": "Start", "position": [-30, 0, -3]},
    {"name": "End", "position": [30, 0, -3]},
    {"name": "Car", "position": [-30, 0, -3], "rotation": [0, 90, 0], "components": [
        {"type": "CarDriving", "mt_endPoint": "End", "mv_startPoint": "Start", "mf_carSpeed": 10}]}
]})";

}  // namespace

class TrafficLightTest : public EngineFixture {
  protected:
    TrafficLightTest() {
        classes.Add(CarDriving::StaticClass());
        classes.Add(TrafficLight::StaticClass());
        WriteScene("Crossing", kCrossing);
        StartRuntime();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    float CarX() { return runtime->Find("Car")->Position().x; }
    // Found through its parents: a lamp not lit is inactive, and a search finds only live objects.
    bool Lit(const char* way, const char* lamp) {
        return runtime->Find("Crossing")->FindChild(way)->FindChild("Head")->FindChild(lamp)->ActiveSelf();
    }
};

TEST_F(TrafficLightTest, ACarWaitsAtRedAndGoesAtGreen) {
    ASSERT_TRUE(runtime->Boot("Crossing"));
    Seconds(3);
    EXPECT_TRUE(Lit("NS", "Green"));
    EXPECT_FALSE(Lit("NS", "Red"));
    EXPECT_TRUE(Lit("EW", "Red"));
    EXPECT_FALSE(Lit("EW", "Green"));
    const float waiting = CarX();
    EXPECT_GE(waiting, -16.5f) << "at the line";
    EXPECT_LE(waiting, -12) << "short of the line";

    // Through the north-south amber: still waiting.
    Seconds(2.5);
    EXPECT_TRUE(Lit("NS", "Amber"));
    EXPECT_FLOAT_EQ(CarX(), waiting);

    // East-west green from 6 s: the car goes, and on across the crossing.
    Seconds(1.5);
    EXPECT_TRUE(Lit("EW", "Green"));
    EXPECT_TRUE(Lit("NS", "Red"));
    EXPECT_GT(CarX(), waiting + 4);
    Seconds(2);
    EXPECT_GT(CarX(), 5) << "past the centre";
}

// Amber and red both hold a car at the line; a car already past it, or heading away, drives on.
TEST_F(TrafficLightTest, OnlyACarHeadingIntoTheCrossingShortOfTheLineWaits) {
    ASSERT_TRUE(runtime->Boot("Crossing"));
    GameObject& car = *runtime->Find("Car");
    car.SetPosition({-10, 0, -3});  // past the line, inside the crossing, at red
    Seconds(0.5);
    EXPECT_GT(CarX(), -6) << "drove on";
    car.SetPosition({-14, 0, -3});
    car.SetRotation(Quaternion::Euler({0, 270, 0}));  // heading away from the crossing, west
    Seconds(0.5);
    // CarDriving turns it back toward its end point at once, so it heads in and waits.
    EXPECT_NEAR(CarX(), -14, 0.3f);
}

}  // namespace kerbside::test
