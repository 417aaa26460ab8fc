// The chase camera behind a bus that stands by the city's walls: it stops short of every wall that
// stands between it and where it would trail, never inside one nor so near that the view's nearest
// corners cross it, stays where it would be when the walls are beside the way and not across it,
// and eases back out once a wall is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "BusTemplates.h"
#include "render/scene/ChaseCamera.h"

namespace kerbside::test {

namespace {

// The view's nearest corners lie about 0.52 m from the eye (0.3 m ahead, 60 degrees high, a
// 2400x1080 screen's width): a camera nearer a wall than that shows its inside.
constexpr float kNearCorners = 0.52f;

struct Wall {
    Vector3 centre;
    Vector3 size;  // along the world's axes
    // The distance from `p` to the box; 0 inside it.
    float DistanceTo(Vector3 p) const {
        const Vector3 half = size * 0.5f;
        const float dx = std::max(0.0f, std::fabs(p.x - centre.x) - half.x);
        const float dy = std::max(0.0f, std::fabs(p.y - centre.y) - half.y);
        const float dz = std::max(0.0f, std::fabs(p.z - centre.z) - half.z);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    std::string Json() const {
        std::ostringstream text;
        text << R"({"name": "Wall", "position": [)" << centre.x << ", " << centre.y << ", " << centre.z
             << R"(], "scale": [)" << size.x << ", " << size.y << ", " << size.z
             << R"(], "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]})";
        return text.str();
    }
};

}  // namespace

class ChaseCameraWallTest : public BusTemplateFixture {
  protected:
    // Frames with the camera following; where it is at the end.
    Vector3 Follow(float seconds) {
        Vector3 at;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            at = camera.Follow(Object("Bus"), 1.0f / 60, physics.get()).position;
        }
        return at;
    }
    ChaseCamera camera;
};

// The bus stands at z = -250 facing +z (yawed as given); the camera wants to be 13 m behind and
// 5.5 m above its root.
TEST_F(ChaseCameraWallTest, ItStopsShortOfAWallAcrossItsWayAndOnlyThen) {
    struct Case {
        const char* what;
        float busYaw;
        Wall wall;
        bool inTheWay;
    };
    const Case cases[] = {
        {"a facade across the road 4 m behind the bus", 0, {{0, 10, -260}, {40, 20, 1}}, true},
        {"a facade behind and to the left, the bus turned from it", 30, {{-4, 10, -258}, {1, 20, 40}}, true},
        {"a low wall under the camera's way", 0, {{0, 1, -258}, {20, 2, 0.5f}}, false},
        {"a facade alongside, 1.5 m from the bus's side", 0, {{-3.5f, 10, -250}, {1, 20, 60}}, false},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.what);
        camera.Reset();
        BootBus("CityBus", run.wall.Json(), run.busYaw);
        const Vector3 at = Follow(0.5f);
        const Vector3 wanted = Object("Bus").Position() + Object("Bus").Forward() * -13 + Vector3{0, 5.5f, 0};
        EXPECT_GE(run.wall.DistanceTo(at), kNearCorners) << "the camera is in or at the wall";
        if (run.inTheWay)
            EXPECT_GT(Vector3::Distance(at, wanted), 1) << "the camera went through the wall";
        else
            EXPECT_LT(Vector3::Distance(at, wanted), 0.05f) << "the camera was pulled in for nothing";
    }
}

TEST_F(ChaseCameraWallTest, ItEasesBackOutOnceTheWallIsGone) {
    const Wall wall{{0, 10, -258}, {40, 20, 1}};
    BootBus("CityBus", wall.Json());
    const Vector3 pulledIn = Follow(0.5f);
    const Vector3 wanted = Object("Bus").Position() + Vector3{0, 5.5f, -13};
    ASSERT_GT(Vector3::Distance(pulledIn, wanted), 5);
    Object("Wall").SetActive(false);
    const Vector3 soon = Follow(0.1f);
    EXPECT_GT(Vector3::Distance(soon, wanted), 3) << "it jumped straight back";
    EXPECT_LT(Vector3::Distance(soon, wanted), Vector3::Distance(pulledIn, wanted)) << "it did not move out";
    EXPECT_LT(Vector3::Distance(Follow(4), wanted), 0.05f) << "it never got back";
}

}  // namespace kerbside::test
