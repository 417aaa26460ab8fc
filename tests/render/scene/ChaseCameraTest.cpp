// The chase camera in reverse swings round to the front of the bus and looks back over it, held at a
// stop it swings round to the kerb side, and a blow (speed lost faster than any brake can) shakes it
// for a moment, more for a harder blow.
#include "../../engine/EngineFixture.h"
#include "platform/Rigidbody.h"
#include "platform/VehicleGauge.h"
#include "render/scene/ChaseCamera.h"

namespace kerbside::test {

class ChaseCameraTest : public EngineFixture {
  protected:
    ChaseCameraTest() {
        WriteScene("Road", R"({"objects": [{"name": "Bus", "components": [{"type": "VehicleGauge"},
                                                                       {"type": "Rigidbody"}]}]})");
        StartRuntime();
        EXPECT_TRUE(runtime->Boot("Road"));
        bus = runtime->Find("Bus");
        gauge = bus->GetComponent<VehicleGauge>();
    }
    Vector3 After(float seconds) {
        Vector3 at;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            at = camera.Follow(*bus, 1.0f / 60).position;
        return at;
    }
    // How far the camera sits from where it would without a shake, the frame after a blow.
    float ShakeAfterLosing(float kmh) {
        ChaseCamera fresh;
        camera = fresh;
        gauge->speedKmh = kmh;
        After(1);
        gauge->speedKmh = 0;
        float largest = 0;
        for (int frame = 0; frame < 10; ++frame)
            largest = std::max(largest, Vector3::Distance(camera.Follow(*bus, 1.0f / 60).position, kBehind));
        return largest;
    }
    static constexpr Vector3 kBehind{0, 5.5f, -13};
    GameObject* bus = nullptr;
    VehicleGauge* gauge = nullptr;
    ChaseCamera camera;
};

TEST_F(ChaseCameraTest, InReverseItLooksBackOverTheBus) {
    EXPECT_LT(Vector3::Distance(After(0.1f), kBehind), 0.01f);
    gauge->gear = -1;
    const Vector3 front = After(3);
    EXPECT_GT(front.z, 12) << "the camera went round to the front";
    gauge->gear = 1;
    EXPECT_LT(Vector3::Distance(After(3), kBehind), 0.05f) << "and back behind once driving on";
}

TEST_F(ChaseCameraTest, HeldAtAStopItLooksFromTheKerbSideWhereTheDoorsAre) {
    EXPECT_LT(Vector3::Distance(After(0.1f), kBehind), 0.01f);
    bus->GetComponent<Rigidbody>()->isKinematic = true;
    const Vector3 kerbSide = After(2);
    // A bus facing +z has its kerb side at +x: 60 degrees round from behind.
    EXPECT_NEAR(kerbSide.x, 13 * std::sin(60 * 3.14159265f / 180), 0.05f);
    EXPECT_NEAR(kerbSide.z, -13 * std::cos(60 * 3.14159265f / 180), 0.05f);
    bus->GetComponent<Rigidbody>()->isKinematic = false;
    EXPECT_LT(Vector3::Distance(After(3), kBehind), 0.05f) << "and back behind once let go";
}

TEST_F(ChaseCameraTest, ABlowShakesItInProportionAndThenItSettles) {
    const float hard = ShakeAfterLosing(40), soft = ShakeAfterLosing(8);
    EXPECT_GT(hard, 0.1f);
    EXPECT_GT(hard, soft * 2) << "a harder blow shakes more";
    EXPECT_LT(Vector3::Distance(After(1), kBehind), 0.001f) << "the shake dies away";

    // Braking as hard as a bus can (about 6 m/s^2) is no blow.
    ChaseCamera fresh;
    camera = fresh;
    gauge->speedKmh = 50;
    After(1);
    float largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        gauge->speedKmh = std::max(0.0f, gauge->speedKmh - 0.4f);
        largest = std::max(largest, Vector3::Distance(camera.Follow(*bus, 1.0f / 60).position, kBehind));
    }
    EXPECT_LT(largest, 0.001f);
}

}  // namespace kerbside::test
