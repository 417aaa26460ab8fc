#include <gtest/gtest.h>

#include "render/scene/AmbientOcclusion.h"

namespace kerbside {
namespace {

// How dark the bake left the vertex at `corner` facing `normal` (1: untouched), from a white part.
float ShadeAt(const std::vector<MeshVertex>& vertices, Vector3 corner, Vector3 normal) {
    for (const MeshVertex& v : vertices) {
        const Vector3 p{v.position[0], v.position[1], v.position[2]};
        const Vector3 n{v.normal[0], v.normal[1], v.normal[2]};
        if ((p - corner).Length() < 1e-4f && (n - normal).Length() < 1e-4f) return v.tint[0];
    }
    ADD_FAILURE() << "no such corner";
    return 0;
}

// A post 1 m high standing on the ground with a plank across its top, like a bench's leg and seat.
std::vector<MeshVertex> PostUnderPlank() {
    MeshBuilder builder;
    builder.Box({0, 0.5f, 0}, {0.1f, 1, 0.1f}, PartColor::Tinted());
    builder.Box({0, 1.05f, 0}, {1.2f, 0.1f, 0.4f}, PartColor::Tinted());
    std::vector<MeshVertex> vertices = builder.Vertices();
    BakeAmbientOcclusion(vertices);
    return vertices;
}

TEST(AmbientOcclusion, DarkensWhereTheGroundAndTheModelsOwnPartsHideTheSky) {
    const std::vector<MeshVertex> vertices = PostUnderPlank();
    struct Case {
        const char* what;
        Vector3 corner, normal;
        float least, most;
    } cases[] = {
        {"the plank's top, open to the sky", {0.6f, 1.1f, 0.2f}, {0, 1, 0}, 1, 1},
        {"the post's foot, by the ground", {0.05f, 0, 0.05f}, {1, 0, 0}, 0.5f, 0.9f},
        {"the post's head, under the plank", {0.05f, 1, 0.05f}, {1, 0, 0}, 0.5f, 0.9f},
        {"the plank's far corner, out of the post's reach", {0.6f, 1, 0.2f}, {0, -1, 0}, 1, 1},
        {"the post's top, inside the plank", {0.05f, 1, 0.05f}, {0, 1, 0}, 0.35f, 0.45f},
    };
    for (const Case& c : cases) {
        const float shade = ShadeAt(vertices, c.corner, c.normal);
        EXPECT_GE(shade, c.least) << c.what;
        EXPECT_LE(shade, c.most) << c.what;
    }
}

}  // namespace
}  // namespace kerbside
