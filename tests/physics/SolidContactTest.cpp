// Solid things are solid: a bus driven into a parked car, a wall or a lamp post at city speeds
// never ends up inside it and loses most of its speed; a bus that clips a parked car's corner is
// turned aside without passing through it; a kerb is a step the bus mounts slowly, losing speed.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "BusTemplates.h"

namespace kerbside::test {

namespace {

constexpr float kObstacleZ = -60;          // the bus starts at z = -250, heading +z
constexpr float kInsideTolerance = 0.05f;  // metres a box may sink into the other before it counts

struct Obstacle {
    const char* name;
    std::string json;   // the scene object, at x = 0 and z = kObstacleZ unless moved
    Vector3 footprint;  // its solid box's size (x, _, z) in world axes
    float x = 0;
    float Near() const { return kObstacleZ - footprint.z / 2; }
};

// Scene text built in a stream: GCC 12's Release optimiser warns falsely about chains of additions.
std::string Placed(const char* head, float x, float z) {
    std::ostringstream text;
    text << head << "[" << x << ", 0, " << z << "]}";
    return text.str();
}

Obstacle ParkedCarAcross() {
    return {"parked car",
            Placed(R"({"name": "Obstacle", "prefab": "ParkedCar", "rotation": [0, 90, 0], "position": )", 0,
                   kObstacleZ),
            {4.2f, 0, 1.8f}};
}
Obstacle Wall() {
    return {"wall",
            Placed(R"({"name": "Obstacle", "components": [{"type": "BoxCollider", "size": [14, 4, 1],
                       "center": [0, 2, 0]}], "position": )",
                   0, kObstacleZ),
            {14, 0, 1}};
}
Obstacle LampPost() {
    return {"lamp post",
            Placed(R"({"name": "Obstacle", "prefab": "Lamp", "position": )", 0.4f, kObstacleZ),
            {0.3f, 0, 0.3f},
            0.4f};
}

// A parked car along the road whose side overlaps the bus's path by 0.6 m.
Obstacle ParkedCarClipped(float busHalfWidth) {
    const float x = busHalfWidth + 0.9f - 0.6f;
    return {"parked car's corner",
            Placed(R"({"name": "Obstacle", "prefab": "ParkedCar", "position": )", x, kObstacleZ),
            {1.8f, 0, 4.2f},
            x};
}

}  // namespace

class SolidContactTest : public BusTemplateFixture {
  protected:
    void Place(const std::string& bus, const Obstacle& obstacle, float yawDegrees = 0) {
        CopyStrippedPrefab("ParkedCar");
        CopyStrippedPrefab("Lamp");
        BootBus(bus, obstacle.json, yawDegrees);
        obstacle_ = obstacle;
        const Vector3 size = Object("Bus").FindChild("Body")->LocalScale();
        halfWidth_ = size.x / 2;
        halfLength_ = size.z / 2;
    }
    // Throttle to `kmh` and hold it until the front meets the obstacle, then keep the foot down
    // for a further second, as a startled driver would; the speed at the moment of the hit.
    float DriveInto(float kmh) {
        float impact = -1;
        for (int frame = 0; frame < 60 * 90; ++frame) {
            const bool hit = Front() >= obstacle_.Near() - 0.4f;  // less than a frame away at 60 km/h
            if (hit && impact < 0) {
                impact = Kmh();
                hitFrame_ = frame;
            }
            const bool pressing = impact < 0 || frame < hitFrame_ + 60;
            Drive({pressing && Kmh() < kmh ? 1.0f : 0.0f, 0, 0, false});
            Frames(1);
            deepest_ = std::max(deepest_, Sinking());
            if (impact >= 0 && frame == hitFrame_ + 30) afterHalfSecond_ = std::fabs(Kmh());
            if (impact >= 0 && frame > hitFrame_ + 150) break;
        }
        return impact;
    }
    // How far the bus's footprint reaches into the obstacle's, in metres (0: apart).
    float Sinking() {
        const GameObject& bus = Object("Bus");
        const Vector3 centre = bus.Position(), forward = bus.Forward(), right = bus.Right();
        float deepest = 0;
        const Vector3 half = obstacle_.footprint * 0.5f;
        for (float u = -1; u <= 1.001f; u += 0.1f)
            for (float w = -1; w <= 1.001f; w += 0.1f) {
                const Vector3 point{obstacle_.x + u * half.x, 0, kObstacleZ + w * half.z};
                const Vector3 offset = point - centre;
                const float along = halfLength_ - std::fabs(Vector3::Dot(offset, forward));
                const float across = halfWidth_ - std::fabs(Vector3::Dot(offset, right));
                deepest = std::max(deepest, std::min(along, across));
            }
        return deepest;
    }
    float Front() { return Object("Bus").Position().z + halfLength_; }

    Obstacle obstacle_;
    float halfWidth_ = 0, halfLength_ = 0;
    float deepest_ = 0;
    float afterHalfSecond_ = -1;
    int hitFrame_ = 0;
};

TEST_F(SolidContactTest, ABusDrivenIntoACarAWallOrALampPostStopsAtItsFace) {
    struct Case {
        const char* bus;
        float kmh;
    };
    for (const Case& run : {Case{"CityBus", 20}, Case{"CityBus", 40}, Case{"Coach", 20}, Case{"Coach", 40},
                            Case{"Coach", 60}, Case{"Minibus", 60}})
        for (const Obstacle& obstacle : {ParkedCarAcross(), Wall(), LampPost()}) {
            SCOPED_TRACE(testing::Message()
                         << run.bus << " at " << run.kmh << " km/h into a " << obstacle.name);
            deepest_ = 0;
            afterHalfSecond_ = -1;
            Place(run.bus, obstacle);
            const float impact = DriveInto(run.kmh);
            ASSERT_GT(impact, run.kmh - 4) << "the bus reached the obstacle at its speed";
            EXPECT_LT(deepest_, kInsideTolerance) << "the bus sank into it";
            EXPECT_LT(Sinking(), kInsideTolerance) << "the bus ended inside it";
            EXPECT_LT(afterHalfSecond_, impact * 0.4f) << "it kept its speed";
        }
}

// Alongside a parked car with 0.3 m to spare, the driver steers into it: the bus's side meets the
// car's side and scrapes along it (a glancing touch of a 12 t bus costs it little speed), never
// sinking into it.
TEST_F(SolidContactTest, ABusSteeredIntoAParkedCarsSideScrapesAlongItNotThroughIt) {
    const float x = 1.275f + 0.3f + 0.9f;
    for (float kmh : {20.0f, 40.0f, 56.0f}) {
        SCOPED_TRACE(testing::Message() << kmh << " km/h");
        deepest_ = 0;
        Place("CityBus",
              {"parked car's side",
               Placed(R"({"name": "Obstacle", "prefab": "ParkedCar", "position": )", x, kObstacleZ),
               {1.8f, 0, 4.2f},
               x});
        float impact = -1;
        for (int frame = 0; frame < 60 * 60 && Object("Bus").Position().z < kObstacleZ + 30; ++frame) {
            const bool alongside = impact < 0 && Front() > kObstacleZ - 2.1f + 1;
            Drive({Kmh() < kmh ? 1.0f : 0.0f, 0, alongside ? 0.5f : 0.0f, false});
            Frames(1);
            deepest_ = std::max(deepest_, Sinking());
            if (impact < 0 && Sinking() > 0) impact = Kmh();
        }
        ASSERT_GT(impact, 0) << "the bus met the car";
        EXPECT_LT(deepest_, kInsideTolerance) << "the bus sank into it";
    }
}

TEST_F(SolidContactTest, ABusClippingAParkedCarsEndStopsAtItNotThroughIt) {
    for (float kmh : {20.0f, 40.0f, 56.0f}) {
        SCOPED_TRACE(testing::Message() << kmh << " km/h");
        deepest_ = 0;
        Place("Coach", ParkedCarClipped(1.275f));
        const float impact = DriveInto(kmh);
        EXPECT_LT(deepest_, kInsideTolerance) << "the bus sank into it";
        EXPECT_LT(afterHalfSecond_, impact * 0.4f) << "it kept its speed";
    }
}

// A kerb 0.2 m high across the road from z = -230 on: coasting onto it at 15 km/h, the bus
// climbs it (ending 0.2 m higher) and each axle's blow costs it speed; at walking pace with a
// little throttle it still gets up.
TEST_F(SolidContactTest, AKerbIsAStepTheBusMountsSlowlyAndThatSlowsIt) {
    const std::string kerb = R"({"name": "Kerb", "position": [0, 0.1, -180],
        "components": [{"type": "BoxCollider", "size": [40, 0.2, 100]}]})";
    BootBus("CityBus", kerb);
    halfLength_ = Object("Bus").FindChild("Body")->LocalScale().z / 2;
    const float startHeight = Object("Bus").Position().y;
    Drive({1, 0, 0, false});
    Until([&] { return Kmh() >= 15; }, 20);
    Drive({});
    const float kerbFace = -230;
    Until([&] { return Front() > kerbFace - 0.6f; }, 20);
    const float before = Kmh();
    Until([&] { return Object("Bus").Position().z - halfLength_ > kerbFace + 1; }, 20);
    const float after = Kmh();
    EXPECT_LT(after, before * 0.7f) << "the kerb cost the bus nothing";
    EXPECT_NEAR(Object("Bus").Position().y - startHeight, 0.2f, 0.05f) << "the bus is up on the kerb";

    BootBus("CityBus", kerb);
    Drive({0.25f, 0, 0, false});
    Until([&] { return Object("Bus").Position().z - halfLength_ > kerbFace + 1; }, 60);
    EXPECT_GT(Object("Bus").Position().z - halfLength_, kerbFace + 1) << "the bus could not climb the kerb";
}

// The contact tells the blow from the scrape: driven head-on into a wall the bus closes on it at its
// speed; meeting a wall that runs 10 degrees across its path, at a tenth and a half of it
// (sin 10 degrees is 0.17), whatever the scrape along it does next.
TEST_F(SolidContactTest, AContactBeginTellsTheSpeedAtWhichTheBusClosedOnTheWall) {
    struct Case {
        const char* bus;
        float kmh;
        float wallYaw;
        float lowestShare, highestShare;  // of the speed at the hit
    };
    for (const Case& run : {Case{"CityBus", 20, 0, 0.85f, 1.1f}, Case{"Coach", 40, 0, 0.85f, 1.1f},
                            Case{"Minibus", 30, 0, 0.85f, 1.1f}, Case{"CityBus", 40, -10, 0.1f, 0.3f},
                            Case{"Coach", 20, -10, 0.1f, 0.3f}}) {
        SCOPED_TRACE(testing::Message()
                     << run.bus << " at " << run.kmh << " km/h, wall turned " << run.wallYaw);
        ContactProbe::closingSpeeds.clear();
        // Head-on the wall's face is across the road; turned, it runs along the road and its near
        // end reaches across the bus's right side.
        const bool across = run.wallYaw == 0;
        std::ostringstream wall;
        wall << R"({"name": "Wall", "rotation": [0, )" << run.wallYaw << R"(, 0], "position": [)"
             << (across ? 0 : 5) << ", 0, " << (across ? kObstacleZ : -120) << R"(], "components": [
                 {"type": "ContactProbe"}, {"type": "BoxCollider", "size": )"
             << (across ? "[14, 4, 1]" : "[1, 4, 60]") << R"(, "center": [0, 2, 0]}]})";
        BootBus(run.bus, wall.str());
        // The bus holds its speed up to the wall: the highest it reached is the speed it hit with.
        float speedAtHit = -1;
        for (int frame = 0; frame < 60 * 40 && ContactProbe::closingSpeeds.empty(); ++frame) {
            speedAtHit = std::max(speedAtHit, Kmh());
            Drive({Kmh() < run.kmh ? 1.0f : 0.0f, 0, 0, false});
            Frames(1);
        }
        ASSERT_FALSE(ContactProbe::closingSpeeds.empty()) << "the bus never met the wall";
        const float closingKmh = ContactProbe::closingSpeeds.front() * 3.6f;
        EXPECT_GE(closingKmh, speedAtHit * run.lowestShare);
        EXPECT_LE(closingKmh, speedAtHit * run.highestShare);
    }
}

// Two identical drives into a wall, substeps, blows and all, end in the same pose.
TEST_F(SolidContactTest, TheSameCrashTwiceEndsTheSame) {
    auto crash = [this] {
        Place("Coach", Wall());
        DriveInto(60);
        return std::pair(Object("Bus").Position(), Object("Bus").Rotation());
    };
    const auto first = crash();
    EXPECT_EQ(crash(), first);
}

}  // namespace kerbside::test
