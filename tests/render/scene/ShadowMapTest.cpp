#include <gtest/gtest.h>

#include <cmath>

#include "render/scene/ShadowMap.h"

namespace kerbside {
namespace {

struct Sun {
    const char* what;
    Vector3 towardSun;
};

constexpr Sun kSuns[] = {
    {"the default afternoon sun", {-0.45f, 0.8f, -0.4f}},
    {"a sun straight from the east", {1, 0.5f, 0}},
    {"a sun just over the horizon", {0.2f, 0.05f, 1}},
    {"a sun almost overhead", {0.01f, 1, 0.02f}},
};

// Everything along one of the sun's rays falls on one texel of the picture, the nearer the sun the
// smaller its depth: what the lit pass's comparison rests on.
TEST(ShadowMap, ASunRayFallsOnOneTexelItsDepthGrowingAwayFromTheSun) {
    const Vector3 bus{130, 0, -40};
    for (const Sun& sun : kSuns) {
        const Matrix4 light = ShadowMap::LightMatrix(bus, sun.towardSun);
        const Vector3 ground = bus + Vector3{3, 0, -5};
        const Vector3 roof = ground + sun.towardSun.Normalized() * 4;
        const Vector3 g = light.TransformPoint(ground), r = light.TransformPoint(roof);
        EXPECT_NEAR(g.x, r.x, 1e-4f) << sun.what;
        EXPECT_NEAR(g.y, r.y, 1e-4f) << sun.what;
        EXPECT_LT(r.z, g.z) << sun.what;
        for (const Vector3& p : {g, r}) EXPECT_TRUE(p.z > -1 && p.z < 1) << sun.what;
    }
}

// The picture covers the square around the bus, centred on it, and no more.
TEST(ShadowMap, CoversTheSquareAroundTheBus) {
    const Vector3 bus{-20, 0, 75};
    const Matrix4 light = ShadowMap::LightMatrix(bus, kSuns[0].towardSun);
    const Vector3 centre = light.TransformPoint(bus);
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    struct Case {
        const char* what;
        Vector3 offset;
        bool inside;
    } cases[] = {
        {"a car beside the bus", {4, 0, 3}, true},
        {"the kerb beside the bus", {0, 0.2f, 7}, true},
        {"a block away", {60, 0, 0}, false},
        {"far behind", {0, 0, -90}, false},
    };
    for (const Case& c : cases) {
        const Vector3 p = light.TransformPoint(bus + c.offset);
        EXPECT_EQ(std::abs(p.x) < 1 && std::abs(p.y) < 1, c.inside) << c.what;
    }
}

}  // namespace
}  // namespace kerbside
