// The same drive ends in the same physics state, bit for bit, in every build the test command makes:
// the autopilot drives the test track, and level 1 of the city with its traffic, for a fixed number
// of frames, and every object's pose and every body's velocity go into one hash that is checked
// against a committed value.
//
// Bullet is Debian's one shared library in every build, so only our own code (the vehicle rig, the
// autopilot, the engine's transforms, the traffic) is compiled differently: -O0 to -O3, with or
// without the sanitizers. On x86-64 the arithmetic is SSE2 in each of them, and ISO C++ mode keeps
// GCC from fusing multiplies and adds, so the optimiser may not change a result; the sanitizers only
// add checks around it (checked here: Debug, RelWithDebInfo, Release, ASan+UBSan and TSan builds
// all reach the same hashes). A different hash therefore means a change of behaviour (or of
// compiler, architecture or Bullet version, which then needs new expected values), never noise.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "physics/AutopilotDrive.h"
#include "platform/Rigidbody.h"
#include "platform/UIRect.h"
#include "progress/Progress.h"
#include "session/GameSession.h"

namespace kerbside::test {

namespace {

// FNV-1a over the exact bits of each value.
class StateHash {
  public:
    void Add(std::string_view text) {
        for (char c : text) AddByte(static_cast<unsigned char>(c));
    }
    void Add(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) AddByte((bits >> shift) & 0xff);
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(Quaternion q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    std::uint64_t Value() const { return value_; }

  private:
    void AddByte(std::uint32_t byte) { value_ = (value_ ^ byte) * 0x100000001b3ull; }
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

std::string Hex(std::uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

std::uint64_t HashOfState(const SceneGraph& graph) {
    StateHash hash;
    graph.ForEach([&](GameObject& object) {
        // The screen's layout is no part of the drive: a moved button must not read as changed physics.
        if (object.GetComponent<UIRect>()) return;
        hash.Add(object.Name());
        hash.Add(object.LocalPosition());
        hash.Add(object.LocalRotation());
        if (const Rigidbody* body = object.GetComponent<Rigidbody>()) hash.Add(body->velocity);
    });
    return hash.Value();
}

struct Drive {
    const char* scene;
    const char* stop;  // where the autopilot drives to
    // Long enough to take the bus off the start, round corners and into the wheels' slips.
    int frames;
    std::uint64_t expectedHash;
};

}  // namespace

TEST(DeterminismTest, AFixedDriveEndsInTheSamePhysicsStateInEveryBuild) {
    const Drive drives[] = {
        {"PhysicsTestTrack", "BusStop", 900, 0x1451d9d254233d01},
        {"MainGameScene", "PickUpStop", 900, 0x693be8dfe35d1921},
    };
    for (const Drive& fixed : drives) {
        SCOPED_TRACE(fixed.scene);
        SessionOptions options;
        options.echoLog = false;
        GameSession session(options);
        Runtime& engine = session.Engine();
        Progress::Of(engine).SetCurrentLevel(1);
        ASSERT_TRUE(engine.Boot(fixed.scene));
        // The bus settles on its wheels, and a level places its stops.
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame(kFrameTicks60);
        GameObject* stop = engine.Find(fixed.stop);
        ASSERT_TRUE(stop);
        std::string error;
        std::optional<Autopilot> pilot = Autopilot::Toward(engine.Graph(), *stop, error);
        ASSERT_TRUE(pilot) << error;
        AutopilotDrive drive(engine, std::move(*pilot), 60);
        AutopilotDrive::State state = AutopilotDrive::State::Driving;
        for (int frame = 0; frame < fixed.frames; ++frame) {
            state = drive.BeforeFrame();
            engine.RunFrame(kFrameTicks60);
        }
        ASSERT_TRUE(state == AutopilotDrive::State::Driving || state == AutopilotDrive::State::Arrived)
            << drive.Describe(state);
        EXPECT_EQ(Hex(HashOfState(engine.Graph())), Hex(fixed.expectedHash))
            << "the physics of the drive changed; if that is meant, the new value is the expected one";
    }
}

}  // namespace kerbside::test
