// Tilt steering's roll: the same turn of the phone steers the same way from the accelerometer and
// from a browser's orientation angles, in both landscapes, and a phone lying flat gives no roll.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/input/BrowserOrientation.h"
#include "render/input/DeviceTilt.h"

namespace kerbside {

namespace {

// Gravity of a phone standing upright in landscape with the device's top at the left (screen angle
// 90) or at the right (270), its screen turned in its plane by `roll` degrees, right edge down.
DeviceGravity UprightLandscape(int screenAngle, float roll) {
    const float r = roll * std::numbers::pi_v<float> / 180;
    const float side = screenAngle == 90 ? 1.0f : -1.0f;
    return {side * std::cos(r), side * std::sin(r), 0};
}

}  // namespace

TEST(DeviceTiltTest, RollOfTheScreenInBothLandscapes) {
    for (int angle : {90, 270})
        for (float roll : {-30.0f, -10.0f, 0.0f, 12.5f, 30.0f}) {
            auto tilt = TiltDegrees(UprightLandscape(angle, roll), angle);
            ASSERT_TRUE(tilt) << angle << " " << roll;
            EXPECT_NEAR(*tilt, roll, 1e-3) << "screen angle " << angle;
        }
    // Leaning back (gravity partly along z) does not change the roll.
    auto leaning = TiltDegrees({0.6f * std::cos(0.3f), 0.6f * std::sin(0.3f), 0.8f}, 90);
    ASSERT_TRUE(leaning);
    EXPECT_NEAR(*leaning, 0.3f * 180 / std::numbers::pi_v<float>, 1e-3);
}

TEST(DeviceTiltTest, FlatOrEmptyReadingsHaveNoRoll) {
    EXPECT_FALSE(TiltDegrees({0, 0, 9.81f}, 90));
    EXPECT_FALSE(TiltDegrees({0.05f, 0.05f, 9.81f}, 90));
    EXPECT_FALSE(TiltDegrees({0, 0, 0}, 90));
}

// A browser's beta/gamma for a landscape phone: the page's events steer as the sensor would.
TEST(DeviceTiltTest, OrientationAnglesGiveTheAccelerometersGravity) {
    struct Case {
        double beta, gamma;
        DeviceGravity gravity;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 1}},    // flat, face up
        {90, 0, {0, 1, 0}},   // upright in portrait
        {0, -90, {1, 0, 0}},  // on its left edge: landscape with the top at the left
        {0, 90, {-1, 0, 0}},  // on its right edge
        // Standing on its left edge, beta turns the screen in its plane: the steering roll.
        {-30, -90, {0.8660254f, -0.5f, 0}},
    };
    for (const Case& c : cases) {
        const DeviceGravity g = GravityFromOrientation(c.beta, c.gamma);
        EXPECT_NEAR(g.x, c.gravity.x, 1e-6) << c.beta << " " << c.gamma;
        EXPECT_NEAR(g.y, c.gravity.y, 1e-6) << c.beta << " " << c.gamma;
        EXPECT_NEAR(g.z, c.gravity.z, 1e-6) << c.beta << " " << c.gamma;
    }
}

TEST(DeviceTiltTest, BrowserOrientationKeepsTheLastRoll) {
    BrowserOrientation orientation;
    EXPECT_FALSE(orientation.Tilt());
    // Landscape, top at the left, leaning back 30 degrees and turned 20 degrees right edge down.
    const double roll = 20 * std::numbers::pi / 180, lean = 60 * std::numbers::pi / 180;
    const double gx = std::cos(roll) * std::sin(lean), gy = std::sin(roll) * std::sin(lean);
    const double beta = std::asin(gy) * 180 / std::numbers::pi;
    const double gamma = std::atan2(-gx, std::cos(lean)) * 180 / std::numbers::pi;
    orientation.Take(beta, gamma, 90);
    ASSERT_TRUE(orientation.Tilt());
    EXPECT_NEAR(*orientation.Tilt(), 20, 1e-3);
    // A browser without the sensor sends empty angles (a flat phone): the last roll stays.
    orientation.Take(0, 0, 90);
    EXPECT_NEAR(*orientation.Tilt(), 20, 1e-3);
}

}  // namespace kerbside
