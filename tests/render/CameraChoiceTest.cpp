// The window's camera choice: the chase view snaps behind a bus it has not followed before (or
// after the cockpit) instead of swinging in from where it was, and the cockpit is a view of the
// bus only.
#include "../engine/EngineFixture.h"
#include "render/CameraChoice.h"
#include "render/WindowLinks.h"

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
                                           {"name": "Second", "position": [100, 0, 0]}]})");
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

}  // namespace kerbside::test
