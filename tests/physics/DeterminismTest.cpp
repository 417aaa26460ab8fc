// The same drive ends in the same physics state, bit for bit, in every build the test command makes:
// the autopilot drives the test track for a fixed number of frames, and every object's pose and
// every body's velocity go into one hash that is checked against a committed value.
//
// Bullet is Debian's one shared library in every build, so only our own code (the vehicle rig, the
// autopilot, the engine's transforms) is compiled differently: -O2 or -O3, with or without the
// sanitizers. On x86-64 the arithmetic is SSE2 in each of them, and ISO C++ mode keeps GCC from
// fusing multiplies and adds, so the optimiser may not change a result; the sanitizers only add
// checks around it. A different hash therefore means a change of behaviour (or of compiler,
// architecture or Bullet version, which then needs a new expected value), never noise.
#include <bit>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "PhysicsFixture.h"
#include "physics/AutopilotDrive.h"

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

// Long enough to take the bus off the start, round the first corners and into the wheels' slips.
constexpr int kDriveFrames = 900;
constexpr std::uint64_t kExpectedHash = 0x17c505ff2dc7e505;

}  // namespace

TEST_F(PhysicsFixture, AFixedDriveEndsInTheSamePhysicsStateInEveryBuild) {
    BootTestTrack();
    std::string error;
    auto pilot = Autopilot::Toward(runtime->Graph(), Object("BusStop"), error);
    ASSERT_TRUE(pilot) << error;
    const Vector3 start = Object("Bus").Position();
    AutopilotDrive drive(*runtime, std::move(*pilot), 60);
    for (int frame = 0; frame < kDriveFrames; ++frame) {
        drive.BeforeFrame();
        Frames(1);
    }
    ASSERT_GT(Vector3::Distance(start, Object("Bus").Position()), 20) << "the drive went somewhere";

    StateHash hash;
    runtime->Graph().ForEach([&](GameObject& object) {
        hash.Add(object.Name());
        hash.Add(object.LocalPosition());
        hash.Add(object.LocalRotation());
        if (const Rigidbody* body = object.GetComponent<Rigidbody>()) hash.Add(body->velocity);
    });
    EXPECT_EQ(Hex(hash.Value()), Hex(kExpectedHash))
        << "the physics of the drive changed; if that is meant, the new value is the expected one";
}

}  // namespace kerbside::test
