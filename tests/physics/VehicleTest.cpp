// The city bus on the test track: how it accelerates, brakes and turns, that it stays upright in
// a full-lock turn at speed, that a kinematic (frozen) bus stops dead and stays put whatever the
// pedals say, and that the keyboard drives it.
#include <cmath>
#include <numbers>

#include "PhysicsFixture.h"

namespace kerbside::test {

namespace {

constexpr float kFull = 1;

float Kmh(const VehicleController& bus) { return bus.speedKmh; }

}  // namespace

class BusFixture : public PhysicsFixture {
  protected:
    BusFixture() {
        BootTestTrack();
        Seconds(1);  // settle on the springs
    }
    // Frames until `done` or `limit` seconds; the seconds it took.
    template <class Done>
    double Until(Done done, double limit) {
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            Frames(1);
            if (done()) return frame / 60.0;
        }
        return limit;
    }
    float Upright() { return Object("Bus").Up().y; }
};

TEST_F(BusFixture, RestsLevelOnItsWheels) {
    GameObject& bus = Object("Bus");
    EXPECT_NEAR(bus.Position().y, 0, 0.1f);
    EXPECT_GT(Upright(), 0.999f);
    EXPECT_NEAR(Kmh(Bus()), 0, 0.1f);
}

TEST_F(BusFixture, AcceleratesLikeACityBusAndKeepsToItsTopSpeed) {
    Drive({kFull, 0, 0, false});
    const double toThirty = Until([&] { return Kmh(Bus()) >= 30; }, 20);
    RecordProperty("zero_to_30_kmh_s", std::to_string(toThirty));
    EXPECT_GT(toThirty, 3.0);
    EXPECT_LT(toThirty, 8.0);
    Seconds(4);  // along the track's straight
    EXPECT_LE(Kmh(Bus()), 61);
}

TEST_F(BusFixture, BrakesToRestFromFortyWithinAFewBusLengths) {
    Drive({kFull, 0, 0, false});
    Until([&] { return Kmh(Bus()) >= 40; }, 20);
    const Vector3 start = Object("Bus").Position();
    Drive({0, kFull, 0, false});
    const double stopping = Until([&] { return std::fabs(Kmh(Bus())) < 0.2f; }, 20);
    const float distance = Vector3::Distance(start, Object("Bus").Position());
    RecordProperty("braking_distance_from_40_kmh_m", std::to_string(distance));
    EXPECT_LT(stopping, 6);
    EXPECT_GT(distance, 8);
    EXPECT_LT(distance, 20);
    // And it stays at rest with the pedals released.
    Drive({});
    const Vector3 stopped = Object("Bus").Position();
    Seconds(2);
    EXPECT_LT(Vector3::Distance(stopped, Object("Bus").Position()), 0.05f);
}

// Full lock at walking pace: the diameter of the circle the bus root drives.
TEST_F(BusFixture, TurnsAtFullLockOnACircleOfABusTurningCircle) {
    Drive({0.3f, 0, kFull, false});
    Seconds(4);
    Vector3 lowest = Object("Bus").Position(), highest = lowest;
    float minimumUp = 1;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        const Vector3 p = Object("Bus").Position();
        lowest = {std::min(lowest.x, p.x), 0, std::min(lowest.z, p.z)};
        highest = {std::max(highest.x, p.x), 0, std::max(highest.z, p.z)};
        minimumUp = std::min(minimumUp, Upright());
    }
    const float diameter = std::max(highest.x - lowest.x, highest.z - lowest.z);
    RecordProperty("turning_circle_diameter_m", std::to_string(diameter));
    EXPECT_GT(diameter, 12);
    EXPECT_LT(diameter, 26);
    EXPECT_GT(minimumUp, 0.98f);
}

TEST_F(BusFixture, StaysUprightSwervingAtForty) {
    Drive({kFull, 0, 0, false});
    Until([&] { return Kmh(Bus()) >= 40; }, 20);
    float minimumUp = 1;
    for (float steer : {1.0f, -1.0f, 1.0f}) {
        Drive({0.5f, 0, steer, false});
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            minimumUp = std::min(minimumUp, Upright());
        }
    }
    EXPECT_GT(minimumUp, 0.95f) << "cornering must not roll the bus over";
}

TEST_F(BusFixture, KinematicBusStopsDeadAndIgnoresThePedals) {
    Drive({kFull, 0, 0, false});
    Until([&] { return Kmh(Bus()) >= 30; }, 20);
    auto& body = *Object("Bus").GetComponent<Rigidbody>();
    body.isKinematic = true;
    Frames(1);
    const Vector3 frozen = Object("Bus").Position();
    Seconds(3);
    EXPECT_EQ(Object("Bus").Position(), frozen);
    EXPECT_EQ(Kmh(Bus()), 0);
    EXPECT_EQ(body.velocity.Length(), 0);

    // Released, it sets off from rest.
    body.isKinematic = false;
    Frames(1);
    EXPECT_LT(Kmh(Bus()), 2);
    Seconds(2);
    EXPECT_GT(Kmh(Bus()), 10);
}

TEST_F(BusFixture, KeyboardDrivesThePlayersBus) {
    runtime->MutableInput().SetKey(Key::W, true);
    Seconds(2);
    EXPECT_GT(Kmh(Bus()), 8);
    runtime->MutableInput().SetKey(Key::W, false);
    runtime->MutableInput().SetKey(Key::Space, true);
    Seconds(3);
    EXPECT_NEAR(Kmh(Bus()), 0, 0.2f);
}

// What the window writes into the frame's input before the fixed steps drives the very step that
// follows, whichever device it came from.
TEST_F(BusFixture, TheFramesDevicesDriveItsFirstPhysicsStep) {
    struct Case {
        const char* what;
        DrivingDevices devices;
        VehicleInput expected;
    } cases[] = {
        {"the gamepad's trigger and stick",
         {.gamepad = {.connected = true, .leftStickX = 1, .rightTrigger = 1}},
         {1, 0, 1, false, false, SteerDevice::Analogue}},
        {"the on-screen accelerator and left arrow",
         {.touch = {.active = true, .steerLeft = true, .accelerator = true}},
         {1, 0, -1, false}},
    };
    for (const Case& c : cases) {
        runtime->MutableInput().MutableDevices() = c.devices;
        runtime->RunFrame(kFixedStepTicks);
        EXPECT_EQ(Bus().appliedInput, c.expected) << c.what;
    }
}

TEST_F(BusFixture, SameDriveGivesTheSamePose) {
    auto drive = [this] {
        Drive({kFull, 0, 0.4f, false});
        Seconds(5);
        return Object("Bus").Position();
    };
    const Vector3 first = drive();
    BootTestTrack();
    Seconds(1);
    EXPECT_EQ(drive(), first);
}

}  // namespace kerbside::test
