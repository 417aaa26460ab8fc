// The Euler-angle convention (z, then x, then y; degrees) and aiming, which every transform relies on.
#include <gtest/gtest.h>

#include "platform/Quaternion.h"

namespace kerbside {

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Each angle is already in the form EulerAngles reports: from 0 up to 360, so 350 and not -10,
    // and with x short of straight up or down. Past that, the same rotation reads back as a
    // different triple.
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 290, 0}, {10, 20, 30}, {350, 45, 120}, {0, 0, 290}};
    for (Vector3 angles : cases) ExpectNear(Quaternion::Euler(angles).EulerAngles(), angles);
}

TEST(QuaternionTest, YawTurnsForwardTowardRightAndPitchTiltsItDown) {
    ExpectNear(Quaternion::Euler({0, 90, 0}) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3::Forward(), -Vector3::Up());
    ExpectNear(Quaternion::Euler({0, 0, 90}) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionTest, LookRotationAimsForwardAndKeepsUpUp) {
    // The direction is not of unit length, so its scale must not matter. Aiming alone leaves the
    // roll open, hence the check on up; equal x and z give a yaw of 45.
    Quaternion q = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(q * Vector3::Forward(), Vector3{1, 0, 1}.Normalized());
    ExpectNear(q * Vector3::Up(), Vector3::Up());
    ExpectNear(q.EulerAngles(), {0, 45, 0});
}

}  // namespace kerbside
