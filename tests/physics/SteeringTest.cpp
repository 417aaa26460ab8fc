// The front wheels' angle frame by frame while a player holds a steering key and lets it go, at
// 10, 30 and 50 km/h, for each bus: quick at walking pace, gentle at 50 km/h, back to straight
// quicker than they went out and without swinging past it; analogue devices meet the same lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BusTemplates.h"
#include "platform/Rigidbody.h"
#include "platform/VehicleGauge.h"

namespace kerbside::test {

namespace {

constexpr float kHalfLock = 0.5f;
constexpr float kNearlyStraight = 0.1f;

// The wheels' share of full lock in each frame of a hold and of the release after it.
struct Trace {
    std::vector<float> held, released;
    double SecondsToHalfLock() const {
        return FramesUntil(held, [](float s) { return s >= kHalfLock; });
    }
    double SecondsBackToStraight() const {
        return FramesUntil(released, [](float s) { return s <= kNearlyStraight; });
    }
    template <class Reached>
    static double FramesUntil(const std::vector<float>& frames, Reached reached) {
        const auto at = std::find_if(frames.begin(), frames.end(), reached);
        return at == frames.end() ? 99 : static_cast<double>(at - frames.begin() + 1) / 60;
    }
};

}  // namespace

class SteeringTest : public BusTemplateFixture {
  protected:
    float Share() { return Object("Bus").GetComponent<VehicleGauge>()->steer; }
    // The pedals that keep `kmh`, with the steering given.
    void Steer(float kmh, float steer, SteerDevice device, bool assist = false) {
        const float error = kmh - Kmh();
        Drive({.throttle = std::clamp(0.2f + 0.5f * error, 0.0f, 1.0f),
               .brake = error < -1.5f ? 0.3f : 0.0f,
               .steer = steer,
               .steerDevice = device,
               .steeringAssist = assist});
        Frames(1);
    }
    // The bus on a wet road, where a turn taken too fast lets go.
    void BootSlipperyBus(const std::string& name) {
        CopyStrippedPrefab(name);
        const std::string file = folder.File("prefabs/" + name + ".json");
        nlohmann::json prefab = nlohmann::json::parse(std::ifstream(file));
        for (nlohmann::json& component : prefab["components"])
            if (component.value("type", "") == "VehicleController") component["frictionSlip"] = 0.45;
        std::ofstream(file) << prefab.dump();
        BootScene(R"({"name": "Ground", "position": [0, -0.5, 0],
                      "components": [{"type": "BoxCollider", "size": [600, 1, 600]}]},
                     {"name": "Bus", "prefab": ")" +
                  name + R"(", "position": [0, 0, -250]})");
        Seconds(1);
    }
    void ReachSpeed(float kmh) {
        Drive({.throttle = 1});
        Until([&] { return Kmh() >= kmh; }, 40);
        for (int frame = 0; frame < 30; ++frame) Steer(kmh, 0, SteerDevice::Keys);
    }
    // The right key held until the wheels reach half lock (at most 2 s), then let go for a second.
    Trace HoldAndRelease(const std::string& bus, float kmh) {
        BootBus(bus);
        ReachSpeed(kmh);
        Trace trace;
        while (trace.held.size() < 120 && (trace.held.empty() || trace.held.back() < kHalfLock)) {
            Steer(kmh, 1, SteerDevice::Keys);
            trace.held.push_back(Share());
        }
        while (trace.released.size() < 60) {
            Steer(kmh, 0, SteerDevice::Keys);
            trace.released.push_back(Share());
        }
        return trace;
    }
};

TEST_F(SteeringTest, KeysTurnTheWheelsQuickAtWalkingPaceGentleAtSpeedAndLetThemRunBackQuicker) {
    struct Case {
        float kmh;
        double halfLockAfterLeast, halfLockAfterMost;  // seconds
        double straightAgainWithin;                    // seconds from half lock to a tenth of lock
    } cases[] = {
        {10, 0.15, 0.4, 0.25},
        {30, 0.3, 0.8, 0.25},
        {50, 0.6, 1.6, 0.25},
    };
    for (const std::string& bus : BusTemplateNames()) {
        double slower = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(bus + " at " + std::to_string(static_cast<int>(c.kmh)) + " km/h");
            const Trace trace = HoldAndRelease(bus, c.kmh);
            const double out = trace.SecondsToHalfLock(), back = trace.SecondsBackToStraight();
            RecordProperty(bus + "_" + std::to_string(static_cast<int>(c.kmh)) + "kmh",
                           "half lock " + std::to_string(out) + " s, back " + std::to_string(back) + " s");
            EXPECT_GE(out, c.halfLockAfterLeast);
            EXPECT_LE(out, c.halfLockAfterMost);
            EXPECT_LE(back, c.straightAgainWithin);
            EXPECT_GT(out, slower) << "the wheels must turn slower as the speed grows";
            slower = out;
            EXPECT_LT(back, out * 0.8 * (kHalfLock - kNearlyStraight) / kHalfLock)
                << "the wheels must come back quicker than they went out";
            EXPECT_TRUE(std::is_sorted(trace.held.begin(), trace.held.end())) << "a held key never lets go";
            EXPECT_TRUE(std::is_sorted(trace.released.rbegin(), trace.released.rend()))
                << "released wheels never turn out again";
            EXPECT_GE(*std::min_element(trace.released.begin(), trace.released.end()), 0)
                << "the wheels must not swing past straight";
            EXPECT_EQ(trace.released.back(), 0) << "straight again after a second";
        }
    }
}

// A stick or a tilt sets the wheels' angle directly, up to the same lock the keys reach: narrower
// as the speed grows, whatever the device.
TEST_F(SteeringTest, AnalogueDevicesMeetTheSameSpeedDependentLockAsTheKeys) {
    for (const std::string& bus : {std::string("CityBus"), std::string("Coach")}) {
        float wider = 2;
        for (float kmh : {10.0f, 30.0f, 50.0f}) {
            SCOPED_TRACE(bus + " at " + std::to_string(static_cast<int>(kmh)) + " km/h");
            float reached[2] = {};
            for (SteerDevice device : {SteerDevice::Keys, SteerDevice::Analogue}) {
                BootBus(bus);
                ReachSpeed(kmh);
                for (int frame = 0; frame < 90; ++frame) Steer(kmh, 1, device);
                reached[device == SteerDevice::Analogue] = Share();
            }
            EXPECT_NEAR(reached[1], reached[0], 0.05f);
            EXPECT_LT(reached[0], wider) << "the lock must narrow as the speed grows";
            wider = reached[0];
        }
        EXPECT_LT(wider, 0.75f) << "at 50 km/h";
    }
}

// With the assist on, a let-go key leaves less of the turn behind, and a slide on a wet road is
// steered into: the rear axle's path (which follows its wheels while they grip) parts less from
// the heading than with the assist off. With it off, the drive is the plain one (the tables above).
TEST_F(SteeringTest, TheAssistStraightensTheBusAfterATurnAndCountersASlide) {
    const auto heading = [&] {
        const Vector3 f = Object("Bus").Forward();
        return std::atan2(f.x, f.z) * 57.2958f;
    };
    const auto turnLeftAfterLettingGo = [&](bool assist) {
        BootBus("CityBus");
        ReachSpeed(30);
        for (int frame = 0; frame < 60; ++frame) Steer(30, 1, SteerDevice::Keys, assist);
        const float letGo = heading();
        for (int frame = 0; frame < 90; ++frame) Steer(30, 0, SteerDevice::Keys, assist);
        return std::fabs(heading() - letGo);
    };
    // How much the rear slides in a handbrake turn: the angle between the rear axle's path and the
    // heading, in degrees, summed over the seconds of the turn and after it.
    const auto slide = [&](bool assist) {
        BootSlipperyBus("Minibus");
        ReachSpeed(50);
        const float rearAxle = Bus().wheelPositions.back().z;
        const auto rearPoint = [&] { return Object("Bus").Position() + Object("Bus").Forward() * rearAxle; };
        Vector3 last = rearPoint();
        float slid = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Drive({.steer = frame < 60 ? 1.0f : 0.0f, .handbrake = frame < 60, .steeringAssist = assist});
            Frames(1);
            const Vector3 now = rearPoint(), path = now - last;
            last = now;
            if (path.Length() * 60 < 3) continue;
            const float along =
                std::clamp(Vector3::Dot(path.Normalized(), Object("Bus").Forward()), -1.0f, 1.0f);
            slid += std::acos(along) * 57.2958f / 60;
        }
        return slid;
    };
    const float turnOff = turnLeftAfterLettingGo(false), turnOn = turnLeftAfterLettingGo(true);
    const float slideOff = slide(false), slideOn = slide(true);
    RecordProperty("turn_left", std::to_string(turnOff) + " / " + std::to_string(turnOn));
    RecordProperty("slide", std::to_string(slideOff) + " / " + std::to_string(slideOn));
    // The tyres grip well, so the bus itself leaves the assist little to do: a tenth less of either
    // is what it measures.
    EXPECT_LT(turnOn, turnOff * 0.95f);
    EXPECT_GT(slideOff, 2) << "the wet road must let the bus slide";
    EXPECT_LT(slideOn, slideOff * 0.95f);
}

}  // namespace kerbside::test
