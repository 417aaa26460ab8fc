// The window's camera choice: the chase view snaps behind a bus it has not followed before (or
// after the cockpit) instead of swinging in from where it was, and the cockpit is a view of the
// bus only, seen from its own driver's eye when its cab has one; with nothing to follow, the
// scene's own camera.
#include <cmath>

#include "../../engine/EngineFixture.h"
#include "engine/Camera.h"
#include "render/scene/CameraChoice.h"
#include "render/window/WindowLinks.h"

namespace kerbside::test {

namespace {

class NamedBus : public PlayerBusLink {
  public:
    std::string name;
    GameObject* PlayerBus(Runtime& runtime) override { return name.empty() ? nullptr : runtime.Find(name); }
};

// Straight behind a bus facing +z, at the rig's distance and height.
constexpr Vector3 kBehind{0, 5.5f, -13};

void ExpectNear(Vector3 got, Vector3 expected, const char* what) {
    EXPECT_LT(Vector3::Distance(got, expected), 0.01f) << what;
}

}  // namespace

class CameraChoiceTest : public EngineFixture {
  protected:
    CameraChoiceTest() {
        WriteScene("Road", R"({"objects": [{"name": "First", "position": [0, 0, 0]},
                                           {"name": "Second", "position": [100, 0, 0]},
                                           {"name": "WithCab", "position": [0, 0, 50], "rotation": [0, 90, 0],
                                            "children": [{"name": "Cockpit", "children": [
                                              {"name": "DriverEye", "position": [-1, 2, 3],
                                               "rotation": [10, 0, 0]}]}]},
                                           {"name": "Eye", "position": [5, 2, -3], "rotation": [10, 45, 0],
                                            "components": [{"type": "Camera", "fieldOfView": 42,
                                                            "minHorizontalFieldOfView": 52}]}]})");
        StartRuntime();
        EXPECT_TRUE(runtime->Boot("Road"));
    }
    NamedBus buses;
    CameraChoice camera{&buses};
};

TEST_F(CameraChoiceTest, SnapsBehindEachNewBusAndAfterTheCockpit) {
    camera.ToggleCockpit();
    EXPECT_FALSE(camera.Cockpit()) << "no bus, no cockpit";
    camera.Choose(*runtime, 1.0f / 60);
    EXPECT_FALSE(camera.BusShown());

    buses.name = "First";
    camera.Choose(*runtime, 1.0f / 60);
    EXPECT_TRUE(camera.BusShown());
    ExpectNear(camera.View().position, kBehind, "behind the first bus");

    // The same bus turning: the rig swings after it smoothly, a little each frame.
    runtime->Find("First")->SetRotation(Quaternion::Euler({0, 90, 0}));
    camera.Choose(*runtime, 1.0f / 60);
    EXPECT_LT(camera.View().position.x, -0.1f);
    EXPECT_GT(camera.View().position.x, -6.0f);

    buses.name = "Second";
    camera.Choose(*runtime, 1.0f / 60);
    ExpectNear(camera.View().position, Vector3{100, 0, 0} + kBehind, "behind the second bus at once");

    camera.ToggleCockpit();
    camera.Choose(*runtime, 1.0f / 60);
    EXPECT_TRUE(camera.Cockpit());
    runtime->Find("Second")->SetRotation(Quaternion::Euler({0, 180, 0}));
    camera.ToggleCockpit();
    camera.Choose(*runtime, 1.0f / 60);
    ExpectNear(camera.View().position, Vector3{100, 5.5f, 13},
               "behind the turned bus, back from the cockpit");

    buses.name.clear();
    camera.Choose(*runtime, 1.0f / 60);
    EXPECT_FALSE(camera.BusShown());
    EXPECT_FALSE(camera.Cockpit());
}

// The view sits at the cab's own eye point, turned with the bus, and says which cab it is from
// (the renderer draws that bus's interior in place of its outside); the chase view is from no cab.
TEST_F(CameraChoiceTest, TheCockpitLooksFromTheCabsDriverEye) {
    buses.name = "WithCab";
    camera.Choose(*runtime, 1.0f / 60);
    EXPECT_EQ(camera.View().cab, nullptr);
    camera.ToggleCockpit();
    camera.Choose(*runtime, 1.0f / 60);
    const GameObject* bus = runtime->Find("WithCab");
    EXPECT_EQ(camera.View().cab, bus);
    // Turned 90 degrees clockwise seen from above: the eye's x (left) is now -z, its z is +x.
    ExpectNear(camera.View().position, Vector3{3, 2, 51}, "at the driver's eye");
    const Vector3 looking = camera.View().rotation * Vector3::Forward();
    EXPECT_GT(looking.x, 0.95f) << "along the bus";
    EXPECT_LT(looking.y, -0.1f) << "a little down, as the eye is turned";

    buses.name = "First";
    camera.Choose(*runtime, 1.0f / 60);
    ExpectNear(camera.View().position, Vector3{-0.7f, 2.45f, 4.9f}, "a bus without a cab: the usual seat");
}

// A menu's backdrop: with nothing to follow the view is the scene camera's own, and a bus, once
// there, takes the view over.
TEST_F(CameraChoiceTest, SeesThroughTheSceneCameraWhileNothingIsFollowed) {
    const Camera* sceneCamera = runtime->Find("Eye")->GetComponent<Camera>();
    ASSERT_NE(sceneCamera, nullptr);

    camera.Choose(*runtime, 1.0f / 60, sceneCamera);
    EXPECT_FALSE(camera.BusShown());
    ExpectNear(camera.View().position, Vector3{5, 2, -3}, "at the camera's object");
    const Quaternion seen = camera.View().rotation, expected = Quaternion::Euler({10, 45, 0});
    EXPECT_NEAR(
        std::abs(seen.x * expected.x + seen.y * expected.y + seen.z * expected.z + seen.w * expected.w), 1,
        1e-4);
    EXPECT_EQ(camera.View().verticalFovDegrees, 42);
    EXPECT_EQ(camera.View().minHorizontalFovDegrees, 52);

    buses.name = "First";
    camera.Choose(*runtime, 1.0f / 60, sceneCamera);
    EXPECT_TRUE(camera.BusShown());
    ExpectNear(camera.View().position, kBehind, "behind the bus, not at the scene camera");
}

}  // namespace kerbside::test
