// The autopilot on the test track: it follows the route round the block through the pedals and
// steering alone and comes to rest inside the bus stop's volume, and it says so when it cannot.
#include "PhysicsFixture.h"
#include "physics/AutopilotDrive.h"

namespace kerbside::test {

// Runs the autopilot against the simulated bus: Toward plans a way to a target or fills in an
// error, and AutopilotDrive then takes the plan over and is asked before each frame whether to go
// on. The tests step the frames themselves, so a drive ends on the first answer other than
// Driving. Covered are an arrival, two refused plans and a time-out.
TEST_F(PhysicsFixture, AutopilotDrivesRoundTheBlockAndStopsInsideTheStop) {
    BootTestTrack();
    ContactProbe::journal.clear();
    std::string error;
    auto pilot = Autopilot::Toward(runtime->Graph(), Object("BusStop"), error);
    ASSERT_TRUE(pilot) << error;
    AutopilotDrive drive(*runtime, std::move(*pilot), 60);
    AutopilotDrive::State state = AutopilotDrive::State::Driving;
    float farthestFromRoad = 0;
    while ((state = drive.BeforeFrame()) == AutopilotDrive::State::Driving) {
        Frames(1);
        const Vector3 p = Object("Bus").Position();
        // The loop's roads run along x = -35, z = 35 and x = 35.
        const float off = std::min({std::fabs(p.x + 35), std::fabs(p.z - 35), std::fabs(p.x - 35)});
        // Keeps the worst distance to the nearest road line: at x = -34, z = 0 the three distances
        // are 1, 35 and 69, so 1 counts.
        farthestFromRoad = std::max(farthestFromRoad, off);
    }
    ASSERT_EQ(state, AutopilotDrive::State::Arrived) << drive.Describe(state);
    RecordProperty("drive_seconds", std::to_string(drive.GameSecondsTaken()));
    EXPECT_LT(drive.GameSecondsTaken(), 40);
    EXPECT_LT(farthestFromRoad, 4.0f) << "keeps to the road round the corners";
    const Vector3 stop = Object("Bus").Position();
    EXPECT_NEAR(stop.x, 35, 2.5f);
    EXPECT_NEAR(stop.z, 0, 8.0f);
    EXPECT_FALSE(Bus().overrideInput) << "the pedals go back to the player";
    Seconds(1);
    // One more second without the autopilot shows that the bus was at rest, not just passing
    // through the stop.
    EXPECT_LT(Vector3::Distance(stop, Object("Bus").Position()), 0.05f) << "and the bus stays put";
}

TEST_F(PhysicsFixture, AutopilotNeedsATriggerVolumeAndARoute) {
    BootTestTrack();
    std::string error;
    EXPECT_FALSE(Autopilot::Toward(runtime->Graph(), Object("Cone"), error));
    EXPECT_NE(error.find("trigger volume"), std::string::npos) << error;
    // The target is valid this time, so the inactive route is what makes the plan fail.
    Object("Route").SetActive(false);
    EXPECT_FALSE(Autopilot::Toward(runtime->Graph(), Object("BusStop"), error));
    EXPECT_NE(error.find("DrivingRoute"), std::string::npos) << error;
}

TEST_F(PhysicsFixture, AutopilotTimesOutOnAFrozenBus) {
    BootTestTrack();
    // Forces do not move a kinematic body, so the bus stays put however the pedals are pressed
    // while the game clock runs on.
    Object("Bus").GetComponent<Rigidbody>()->isKinematic = true;
    std::string error;
    auto pilot = Autopilot::Toward(runtime->Graph(), Object("BusStop"), error);
    ASSERT_TRUE(pilot) << error;
    AutopilotDrive drive(*runtime, std::move(*pilot), 3);
    AutopilotDrive::State state;
    while ((state = drive.BeforeFrame()) == AutopilotDrive::State::Driving) Frames(1);
    EXPECT_EQ(state, AutopilotDrive::State::TimedOut);
    // The tolerance is a little over one frame, 1/60 s or about 0.017, because the limit is
    // noticed only between frames.
    EXPECT_NEAR(drive.GameSecondsTaken(), 3, 0.02);
}

}  // namespace kerbside::test
