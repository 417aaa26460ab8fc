// A ghost goes where its drive went and touches nothing: the poses traced from a replay are the
// poses the bus had while the drive was recorded, and a drive raced against its own ghost (which
// the bus drives through from the first step to the last) ends exactly as it did alone.
#include <gtest/gtest.h>

#include <sstream>

#include "app/DemoMode.h"
#include "app/GhostTracing.h"
#include "app/ReplayDrive.h"
#include "engine/MeshRenderer.h"
#include "physics/VehicleController.h"
#include "session/GhostRide.h"

namespace kerbside {
namespace {

struct RecordedDemo {
    Replay replay;
    GhostTrack poses{1};
};

// The demo recorded as --record records it, with the bus's pose noted after every driven step.
const RecordedDemo& Demo() {
    static const RecordedDemo demo = [] {
        RecordedDemo recorded;
        SessionOptions options;
        options.echoLog = false;
        GameSession session(options);
        DriveTape tape = DriveTape::Recording();
        session.Physics()->SetTape(&tape);
        session.Physics()->SetPlayerStepWatch([&](const GameObject& bus) { recorded.poses.Note(bus); });
        recorded.replay.seed = RuntimeOptions{}.randomSeed;
        std::ostringstream out;
        EXPECT_EQ(RunDemo(session, out, &recorded.replay), 0) << out.str();
        session.Physics()->SetTape(nullptr);
        recorded.replay.steps = tape.Steps();
        recorded.replay.level = 1;
        recorded.replay.outcome.stateHash = tape.DriveHash();
        return recorded;
    }();
    return demo;
}

// Every component of the ghost's tree: meshes only, nothing the physics or the level would see.
bool MeshesOnly(const GameObject& object) {
    for (const auto& component : object.Components())
        if (!dynamic_cast<const MeshRenderer*>(component.get())) return false;
    for (const auto& child : object.Children())
        if (!MeshesOnly(*child)) return false;
    return true;
}

// Each step after the ghost is placed: how far it stands from the player's bus.
class GhostWatch final : public EngineSystem {
  public:
    explicit GhostWatch(const GhostRide& ride) : ride_(ride) {}
    void FixedStep(Runtime& runtime, float) override {
        const GameObject* ghost = ride_.Ghost();
        const GameObject* bus = nullptr;
        runtime.Graph().ForEach([&](GameObject& object) {
            const auto* vehicle = object.GetComponent<VehicleController>();
            if (vehicle && vehicle->playerControlled) bus = &object;
        });
        if (!ghost || !bus) return;
        ++stepsSeen;
        stepsShown += ghost->ActiveSelf() ? 1 : 0;
        farthest = std::max(farthest, Vector3::Distance(ghost->Position(), bus->Position()));
        meshesOnly = meshesOnly && MeshesOnly(*ghost);
    }
    int stepsSeen = 0;
    int stepsShown = 0;
    float farthest = 0;
    bool meshesOnly = true;

  private:
    const GhostRide& ride_;
};

TEST(GhostTest, TracedPosesAreTheRecordedDrivesBitForBit) {
    std::string error;
    const std::optional<GhostTrack> traced = TraceGhost(Demo().replay, error);
    ASSERT_TRUE(traced) << error;
    const auto& recorded = Demo().poses.Poses();
    ASSERT_GT(recorded.size(), 1000u);
    ASSERT_EQ(traced->Poses().size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        ASSERT_EQ(traced->Poses()[i].position, recorded[i].position) << "step " << i;
        ASSERT_EQ(traced->Poses()[i].rotation, recorded[i].rotation) << "step " << i;
    }
    EXPECT_EQ(traced->At(recorded.size() + 500)->position, recorded.back().position);
}

// Shown or hidden by the pause page's switch, the ghost rides all the same.
TEST(GhostTest, TheBusDrivesThroughItsOwnGhostAndEndsAsAlone) {
    std::string error;
    std::optional<GhostTrack> track = TraceGhost(Demo().replay, error);
    ASSERT_TRUE(track) << error;
    const struct {
        std::optional<int> stored;
        bool shown;
    } settings[] = {{std::nullopt, true}, {1, true}, {0, false}};
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.stored ? std::to_string(*setting.stored) : "no stored setting");
        GhostRide ride([&track](int) { return track; });
        GhostWatch watch(ride);
        ReplayDrive drive(Demo().replay, false, {});
        ASSERT_EQ(drive.SetupError(), "");
        if (setting.stored) drive.Session().Store().SetInt(GhostRide::kShownKey, *setting.stored);
        ride.JoinSession(drive.Session());
        drive.Session().Engine().AddSystem(watch);
        std::string why;
        ASSERT_TRUE(drive.Run(why)) << why;
        EXPECT_EQ(static_cast<std::size_t>(watch.stepsSeen), track->Poses().size());
        EXPECT_EQ(watch.stepsShown, setting.shown ? watch.stepsSeen : 0);
        EXPECT_EQ(watch.farthest, 0.0f);
        EXPECT_TRUE(watch.meshesOnly);
        EXPECT_EQ(drive.Replayed().outcome.stateHash, Demo().replay.outcome.stateHash);
        EXPECT_EQ(drive.Session().Engine().Scenes().ActiveSceneName(), "LevelComplete");
    }
}

// A level's own best drive is traced when the level starts, inside the live game: the traced run
// must leave the live one as it found it, down to the live drive's state hash.
TEST(GhostTest, TracedInsideALiveDriveLeavesItAsItWas) {
    int traced = 0;
    GhostRide ride([&traced](int level) {
        ++traced;
        std::string error;
        std::optional<GhostTrack> track = level == 1 ? TraceGhost(Demo().replay, error) : std::nullopt;
        EXPECT_TRUE(track) << error;
        return track;
    });
    GhostWatch watch(ride);
    ReplayDrive drive(Demo().replay, false, {});
    ASSERT_EQ(drive.SetupError(), "");
    ride.JoinSession(drive.Session());
    drive.Session().Engine().AddSystem(watch);
    std::string why;
    ASSERT_TRUE(drive.Run(why)) << why;
    EXPECT_EQ(traced, 1);
    EXPECT_EQ(static_cast<std::size_t>(watch.stepsSeen), Demo().poses.Poses().size());
    EXPECT_EQ(watch.farthest, 0.0f);
    EXPECT_EQ(drive.Replayed().outcome.stateHash, Demo().replay.outcome.stateHash);
    EXPECT_EQ(drive.Session().Engine().Scenes().ActiveSceneName(), "LevelComplete");
    EXPECT_EQ(&World::Current(), &drive.Session().Engine());
}

}  // namespace
}  // namespace kerbside
