// The cab mirrors' geometry: a glass turns the driver's line of sight back about its facing, and
// a face is placed on screen where the view shows it (right of the view on the right, none when it
// is behind the eye), so a mirror's picture lands on its glass.
#include <gtest/gtest.h>

#include "render/overlays/CabinMirrors.h"

namespace kerbside::test {

namespace {

void ExpectNear(Vector3 got, Vector3 expected) { EXPECT_LT(Vector3::Distance(got, expected), 1e-4f); }

CameraView LookingForward() {
    CameraView view;
    view.position = {0, 0, 0};
    view.rotation = Quaternion::Identity();
    view.verticalFovDegrees = 90;
    return view;
}

}  // namespace

TEST(CabinMirrorsTest, TheGlassTurnsTheLineOfSightBack) {
    ExpectNear(CabinMirrors::Reflect({0, 0, 1}, {0, 0, 1}), {0, 0, -1});
    ExpectNear(CabinMirrors::Reflect({0, 0, 1}, {0, 0, -3}), {0, 0, -1});
    // Turned 45 degrees: a look ahead goes off to the side.
    const Vector3 halfway = Vector3{1, 0, 1}.Normalized();
    ExpectNear(CabinMirrors::Reflect({0, 0, 1}, halfway), {-1, 0, 0});
    // Along the glass, nothing changes.
    ExpectNear(CabinMirrors::Reflect({0, 1, 0}, {0, 0, 1}), {0, 1, 0});
}

TEST(CabinMirrorsTest, AFaceIsPlacedWhereTheViewShowsIt) {
    const CameraView view = LookingForward();
    const Vector3 halfRight{0.5f, 0, 0}, halfUp{0, 0.5f, 0};
    const struct {
        const char* what;
        Vector3 center;
        float aspect;
        Point2 expectedCenter, expectedHalf;
    } cases[] = {
        {"straight ahead", {0, 0, 2}, 1, {0, 0}, {0.25f, 0.25f}},
        {"to the right and up", {2, 1, 2}, 1, {1, 0.5f}, {0.25f, 0.25f}},
        {"on a wide screen, narrower", {0, 0, 2}, 2, {0, 0}, {0.125f, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rect = CabinMirrors::FaceOnScreen(view, c.aspect, c.center, halfRight, halfUp);
        ASSERT_TRUE(rect);
        EXPECT_NEAR(rect->center.x, c.expectedCenter.x, 1e-4f);
        EXPECT_NEAR(rect->center.y, c.expectedCenter.y, 1e-4f);
        EXPECT_NEAR(rect->halfSize.x, c.expectedHalf.x, 1e-4f);
        EXPECT_NEAR(rect->halfSize.y, c.expectedHalf.y, 1e-4f);
    }
    EXPECT_FALSE(CabinMirrors::FaceOnScreen(view, 1, {0, 0, -2}, halfRight, halfUp)) << "behind the eye";
    EXPECT_FALSE(CabinMirrors::FaceOnScreen(view, 1, {1, 0, 0.2f}, {0, 0, 0.5f}, halfUp))
        << "reaching behind the eye";
}

}  // namespace kerbside::test
