/*
 * Checks which spheres a view volume accepts, given a view-projection matrix, the eye position,
 * the picture's height in pixels and a farthest distance. The first two tests share one
 * perspective camera, and the last builds a straight-down orthographic one. Both kinds must reject
 * spheres outside the view and those drawn less than a pixel across.
 */
#include <gtest/gtest.h>

#include "platform/Quaternion.h"
#include "render/scene/ViewVolume.h"

namespace kerbside {
namespace {

// A camera at the origin looking along +z with a 60 degree vertical view, 1280x720.
ViewVolume PerspectiveView(float farthest = 500) {
    // The projection reaches 700, beyond the default farthest of 500, so the cases at 505 and 520
    // exercise the distance limit and not the far plane.
    const Matrix4 viewProjection =
        Matrix4::Perspective(60, 1280.f / 720.f, 0.3f, 700) * Matrix4::View({}, Quaternion::Euler({0, 0, 0}));
    return ViewVolume(viewProjection, {}, 720, farthest, false);
}

TEST(ViewVolume, SeesWhatIsInFrontAndNothingBehindBesideOrPastTheFarthest) {
    const ViewVolume view = PerspectiveView();
    struct Case {
        const char* what;
        Vector3 center;
        float radius;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, 50}, 1, true},
        {"behind", {0, 0, -50}, 1, false},
        {"behind but reaching past the eye", {0, 0, -0.5f}, 2, true},
        {"far to the right", {200, 0, 50}, 1, false},
        {"overlapping the right edge", {50, 0, 50}, 25, true},
        {"above the view", {0, 100, 50}, 1, false},
        {"past the farthest distance", {0, 0, 520}, 10, false},
        {"reaching back inside the farthest distance", {0, 0, 505}, 10, true},
    };
    for (const Case& c : cases) EXPECT_EQ(view.Sees(c.center, c.radius), c.seen) << c.what;
}

TEST(ViewVolume, ObjectsUnderAPixelAreNotSeen) {
    const ViewVolume view = PerspectiveView(ViewVolume::kNoFarthest);
    // At 60 degrees a 720-pixel-high view is 2 * tan(30) * d metres high at distance d.
    const float metresPerPixelAt100 = 2 * 0.57735f * 100 / 720;
    // The size passed is a radius: five pixels' worth gives 10 across.
    EXPECT_NEAR(view.PixelsAcross({0, 0, 100}, metresPerPixelAt100 * 5), 10, 0.1f);
    EXPECT_TRUE(view.Sees({0, 0, 100}, metresPerPixelAt100));
    // A radius of 0.4 pixel is 0.8 across, under the one-pixel limit.
    EXPECT_FALSE(view.Sees({0, 0, 100}, metresPerPixelAt100 * 0.4f));
}

TEST(ViewVolume, AnOrthographicMapSeesItsSquareWhateverTheHeight) {
    // Looking straight down from 400 m over a 300 m square drawn 300 pixels high.
    const Matrix4 viewProjection = Matrix4::Orthographic(-150, 150, -150, 150, 1, 700) *
                                   Matrix4::View({0, 400, 0}, Quaternion::Euler({90, 0, 0}));
    const ViewVolume map(viewProjection, {0, 400, 0}, 300, ViewVolume::kNoFarthest, true);
    EXPECT_TRUE(map.Sees({140, 0, -140}, 1));
    EXPECT_FALSE(map.Sees({170, 0, 0}, 1));
    // One metre is one pixel here, so radius 2 spans 4 pixels despite the 400 m height.
    EXPECT_NEAR(map.PixelsAcross({0, 0, 0}, 2), 4, 0.01f);
    EXPECT_FALSE(map.Sees({0, 0, 0}, 0.3f));
}

}  // namespace
}  // namespace kerbside
