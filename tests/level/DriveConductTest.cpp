// What a bus driver's drive counts: harsh braking above 3 m/s² (only from above 11 km/h), harsh
// acceleration above 2 m/s², a wheel climbing a kerb, and a stop line crossed at red; each harsh
// move or mounting once, and nothing while the bus is frozen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "level/DriveConduct.h"
#include "level/TrafficLight.h"
#include "platform/Rigidbody.h"

namespace kerbside::test {

namespace {

// A bus heading east along the street z = 100, between block rows 0 and 1 (kerbs at z = 91 and
// 109); wheels 0.975 m either side of its middle. A crossing at x = 300 whose east-west way is red
// for its first 6 s, then green for 5 s, then amber for 1 s.
constexpr const char* kStreet = R"({"objects": [
    {"name": "Bus", "position": [150, 0, 100], "rotation": [0, 90, 0], "components": [{"type": "Rigidbody"}],
     "children": [{"name": "WheelFL", "position": [-0.975, 0, 3.6]}, {"name": "WheelFR", "position": [0.975, 0, 3.6]},
                  {"name": "WheelRL", "position": [-0.975, 0, -2.9]}, {"name": "WheelRR", "position": [0.975, 0, -2.9]}]},
    {"name": "Crossing", "position": [300, 0, 100], "components": [{"type": "TrafficLight", "greenSeconds": 5,
        "amberSeconds": 1}]}
]})";

constexpr KerbGrid kKerbs = {100, 82, 5};
constexpr float kFrame = 1.0f / 60;

// One case: the bus's speed and its sideways offset from the street's middle (north +), as a
// function of seconds into the case, for that long; and what it should count.
struct RideCase {
    std::string name;
    double startAt;  // game time at which the case begins (the lights run on it)
    float seconds;
    float startX;
    std::function<float(float)> speed;
    std::function<float(float)> offset;
    DriveCounts expected;
    bool frozen = false;
};

float Ramp(float t, float from, float rate, float floor, float ceiling) {
    return std::clamp(from + rate * t, floor, ceiling);
}

}  // namespace

class DriveConductTest : public EngineFixture {
  protected:
    DriveConductTest() {
        classes.Add(TrafficLight::StaticClass());
        WriteScene("Street", kStreet);
    }

    DriveCounts Ride(const RideCase& ride) {
        runtime.reset();  // one world at a time: each case starts its clock and its lights afresh
        StartRuntime();
        EXPECT_TRUE(runtime->Boot("Street"));
        while (runtime->Time().time < ride.startAt) Frames(1);
        GameObject& bus = *runtime->Find("Bus");
        Rigidbody& body = *bus.GetComponent<Rigidbody>();
        body.isKinematic = ride.frozen;
        const std::vector<Ref<TrafficLight>> lights = {
            runtime->Find("Crossing")->GetComponent<TrafficLight>()};
        DriveConduct conduct;
        float x = ride.startX;
        for (float t = 0; t <= ride.seconds; t += kFrame) {
            const float speed = ride.speed(t);
            x += speed * kFrame;
            bus.SetPosition({x, 0, 100 + ride.offset(t)});
            body.velocity = {speed, 0, 0};
            Frames(1);
            conduct.Watch(bus, kFrame, kKerbs, lights);
        }
        return conduct.Counts();
    }
};

TEST_F(DriveConductTest, CountsEachSlipOnce) {
    const auto steady = [](float) { return 0.0f; };
    const auto cruise = [](float) { return 10.0f; };
    const std::vector<RideCase> cases = {
        {"a service stop at 1.5 m/s² from 36 km/h",
         0,
         8,
         120,
         [](float t) { return Ramp(t, 10, -1.5f, 0, 10); },
         steady,
         {}},
        {"a hard stop at 4.5 m/s²",
         0,
         4,
         120,
         [](float t) { return Ramp(t, 10, -4.5f, 0, 10); },
         steady,
         {.harshBrakings = 1}},
        {"a hard stop from 9 km/h, creeping into a bay",
         0,
         2,
         120,
         [](float t) { return Ramp(t, 2.5f, -4.5f, 0, 10); },
         steady,
         {}},
        {"two hard stops with a pull-away between",
         0,
         10,
         120,
         [](float t) {
             if (t < 3) return Ramp(t, 10, -4.5f, 0, 10);
             return t < 8 ? 1.5f * (t - 3) : Ramp(t - 8, 7.5f, -4.5f, 0, 10);
         },
         steady,
         {.harshBrakings = 2}},
        {"a hard stop in reverse",
         0,
         2,
         160,
         [](float t) { return Ramp(t, -6, 4.5f, -6, 0); },
         steady,
         {.harshBrakings = 1}},
        {"a pull-away at 1.9 m/s²", 0, 5, 120, [](float t) { return Ramp(t, 0, 1.9f, 0, 9); }, steady, {}},
        {"a pull-away at 2.5 m/s²",
         0,
         3,
         120,
         [](float t) { return Ramp(t, 0, 2.5f, 0, 7); },
         steady,
         {.harshAccelerations = 1}},
        {"a rear wheel grazing a kerb by 0.1 m",
         0,
         3,
         120,
         cruise,
         [](float t) { return std::min(t, 1.0f) * (9 - 0.975f + 0.1f); },
         {}},
        {"a wheel climbing a kerb by 0.3 m and staying up",
         0,
         4,
         120,
         cruise,
         [](float t) { return std::min(t, 1.0f) * (9 - 0.975f + 0.3f); },
         {.kerbStrikes = 1}},
        {"a kerb climbed twice",
         0,
         5,
         110,
         cruise,
         [](float t) {
             return ((t > 0.5f && t < 1.5f) || (t > 2.5f && t < 3.5f) ? 1.0f : 0.0f) * (9 - 0.975f + 0.3f);
         },
         {.kerbStrikes = 2}},
        {"the stop line at red", 0, 3, 270, cruise, steady, {.redLightsRun = 1}},
        {"the stop line at green", 6, 3, 270, cruise, steady, {}},
        {"the stop line at amber", 11, 0.8f, 284, cruise, steady, {}},
        {"a frozen bus whose speed jumps",
         0,
         2,
         120,
         [](float t) { return t < 1 ? 10.0f : 0.0f; },
         steady,
         {},
         true},
    };
    for (const RideCase& ride : cases) {
        SCOPED_TRACE(ride.name);
        const DriveCounts counted = Ride(ride);
        EXPECT_EQ(counted.harshBrakings, ride.expected.harshBrakings);
        EXPECT_EQ(counted.harshAccelerations, ride.expected.harshAccelerations);
        EXPECT_EQ(counted.kerbStrikes, ride.expected.kerbStrikes);
        EXPECT_EQ(counted.redLightsRun, ride.expected.redLightsRun);
    }
}

}  // namespace kerbside::test
