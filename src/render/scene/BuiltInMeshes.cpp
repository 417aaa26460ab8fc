#include "BuiltInMeshes.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "AmbientOcclusion.h"

namespace kerbside {

namespace {

const PartColor kGlass = PartColor::Fixed({0.12f, 0.16f, 0.22f, 1});
const PartColor kTyre = PartColor::Fixed({0.07f, 0.07f, 0.07f, 1});
const PartColor kHub = PartColor::Fixed({0.6f, 0.6f, 0.62f, 1});
const PartColor kHeadlight = PartColor::Fixed({1, 0.95f, 0.7f, 1});
const PartColor kTaillight = PartColor::Fixed({0.8f, 0.05f, 0.05f, 1});
const PartColor kMetal = PartColor::Fixed({0.35f, 0.36f, 0.38f, 1});

void Wheels(MeshBuilder& b, float halfTrack, float radius, float width, std::initializer_list<float> axles) {
    for (float z : axles)
        for (float side : {-1.f, 1.f}) {
            b.Cylinder({side * halfTrack, radius, z}, radius, width, Axis::X, kTyre);
            b.Cylinder({side * (halfTrack + width * 0.05f), radius, z}, radius * 0.55f, width, Axis::X, kHub);
        }
}

void Bus(MeshBuilder& b) {
    b.Box({0, 1.75f, 0}, {2.5f, 2.5f, 12}, PartColor::Tinted());
    b.Box({0, 3.08f, 0}, {2.3f, 0.16f, 11.6f}, PartColor::Tinted(0.85f));
    b.Box({0, 0.62f, 0}, {2.46f, 0.24f, 11.9f}, kMetal);
    b.Box({0, 2.2f, 0}, {2.54f, 1.0f, 10.2f}, kGlass);                                    // side window band
    b.Box({0, 2.0f, 5.98f}, {2.2f, 1.5f, 0.08f}, kGlass);                                 // windscreen
    b.Box({0, 2.25f, -5.98f}, {2.0f, 0.9f, 0.08f}, kGlass);                               // rear window
    for (float z : {3.6f, -1.4f}) b.Box({1.25f, 1.55f, z}, {0.06f, 2.2f, 1.2f}, kGlass);  // doors, right side
    for (float x : {-0.85f, 0.85f}) {
        b.Box({x, 0.95f, 6.0f}, {0.4f, 0.2f, 0.06f}, kHeadlight);
        b.Box({x, 0.95f, -6.0f}, {0.35f, 0.2f, 0.06f}, kTaillight);
    }
    Wheels(b, 1.1f, 0.5f, 0.36f, {3.0f, -2.9f});
}

// Far forms of the composed models, for where they are drawn a few dozen pixels wide: the same
// outline and colours in a handful of boxes, no round parts, no lamps.
void FarBus(MeshBuilder& b) {
    b.Box({0, 1.75f, 0}, {2.5f, 2.5f, 12}, PartColor::Tinted());
    b.Box({0, 2.2f, 0}, {2.54f, 1.0f, 10.2f}, kGlass);
    b.Box({0, 0.5f, 0}, {2.3f, 1.0f, 11.9f}, kTyre);
}

void FarCar(MeshBuilder& b) {
    b.Box({0, 0.62f, 0}, {1.8f, 0.65f, 4.2f}, PartColor::Tinted());
    b.Box({0, 1.18f, -0.2f}, {1.64f, 0.5f, 2.2f}, kGlass);
    b.Box({0, 0.3f, 0}, {1.7f, 0.6f, 3.4f}, kTyre);
}

void FarLamp(MeshBuilder& b) {
    b.Box({0, 3, 0}, {0.16f, 6, 0.16f}, kMetal);
    b.Box({0, 5.9f, 0.75f}, {0.35f, 0.2f, 1.3f}, PartColor::Tinted());
}

void FarBarrier(MeshBuilder& b) {
    for (float x : {-0.85f, 0.85f}) b.Box({x, 0.45f, 0}, {0.1f, 0.9f, 0.1f}, kMetal);
    b.Box({0, 0.75f, 0}, {2, 0.3f, 0.06f}, PartColor::Tinted());
}

void FarPassenger(MeshBuilder& b) {
    b.Box({0, 0.42f, 0}, {0.41f, 0.84f, 0.22f}, PartColor::Fixed({0.15f, 0.18f, 0.3f, 1}));
    b.Box({0, 1.17f, 0}, {0.76f, 0.66f, 0.28f}, PartColor::Tinted());
    b.Box({0, 1.64f, 0}, {0.3f, 0.34f, 0.3f}, PartColor::Fixed({0.86f, 0.67f, 0.52f, 1}));
}

void FarTrafficCone(MeshBuilder& b) {
    b.Box({0, 0.02f, 0}, {0.45f, 0.04f, 0.45f}, PartColor::Tinted());
    b.Cone({0, 0.04f, 0}, 0.17f, 0.7f, PartColor::Tinted(), 5);
}

void Car(MeshBuilder& b) {
    b.Box({0, 0.62f, 0}, {1.8f, 0.65f, 4.2f}, PartColor::Tinted());
    b.Box({0, 1.18f, -0.2f}, {1.6f, 0.5f, 2.2f}, PartColor::Tinted(0.9f));
    b.Box({0, 1.18f, -0.2f}, {1.64f, 0.38f, 2.0f}, kGlass);
    b.Box({0, 1.18f, -0.2f}, {1.5f, 0.38f, 2.24f}, kGlass);
    for (float x : {-0.6f, 0.6f}) {
        b.Box({x, 0.7f, 2.1f}, {0.35f, 0.15f, 0.04f}, kHeadlight);
        b.Box({x, 0.75f, -2.1f}, {0.35f, 0.15f, 0.04f}, kTaillight);
    }
    Wheels(b, 0.8f, 0.34f, 0.25f, {1.3f, -1.3f});
}

// A level of detail: how many facets round parts get.
struct Facets {
    int around;  // segments of a cylinder or a sphere's ring
    int rings;   // of a sphere
    bool fine;   // small parts (slats, rims, bands) are worth their triangles
};
constexpr Facets kFine{20, 8, true};
constexpr Facets kCoarse{10, 5, false};

// A broadleaf: a trunk under a lopsided canopy of lumps in shades of the object's green, so that a
// tree turned and stretched a little looks unlike its neighbours.
void Tree(MeshBuilder& b, Facets f) {
    b.Cylinder({0, 1.2f, 0}, 0.17f, 2.4f, Axis::Y, PartColor::Fixed({0.36f, 0.25f, 0.16f, 1}),
               f.around * 2 / 5);
    const struct {
        Vector3 centre, radii;
        float shade;
    } lumps[] = {
        {{0, 3.4f, 0}, {1.5f, 1.25f, 1.5f}, 0.88f},
        {{0.85f, 3.85f, 0.35f}, {1.1f, 1.0f, 1.1f}, 1.0f},
        {{-0.75f, 4.0f, -0.4f}, {1.05f, 0.95f, 1.05f}, 0.8f},
        {{0.1f, 4.75f, -0.15f}, {0.95f, 0.85f, 0.95f}, 1.12f},
        {{-0.35f, 3.2f, 0.85f}, {0.9f, 0.8f, 0.9f}, 0.95f},
    };
    for (const auto& lump : lumps)
        b.Sphere(lump.centre, lump.radii, PartColor::Tinted(lump.shade), f.rings * 3 / 4, f.around * 2 / 5);
}

void Lamp(MeshBuilder& b) {
    b.Cylinder({0, 3, 0}, 0.08f, 6, Axis::Y, kMetal, 8);
    b.Box({0, 5.95f, 0.6f}, {0.12f, 0.1f, 1.3f}, kMetal);
    b.Box({0, 5.85f, 1.15f}, {0.35f, 0.12f, 0.5f}, PartColor::Tinted());
}

void Barrier(MeshBuilder& b) {
    for (float x : {-0.85f, 0.85f}) b.Box({x, 0.45f, 0}, {0.1f, 0.9f, 0.1f}, kMetal);
    for (int stripe = 0; stripe < 4; ++stripe) {
        const float x = -0.75f + 0.5f * static_cast<float>(stripe);
        b.Box({x, 0.75f, 0}, {0.5f, 0.3f, 0.06f},
              stripe % 2 ? PartColor::Fixed({0.95f, 0.95f, 0.95f, 1}) : PartColor::Tinted());
    }
}

void Passenger(MeshBuilder& b) {
    for (float x : {-0.12f, 0.12f})
        b.Box({x, 0.42f, 0}, {0.17f, 0.84f, 0.22f}, PartColor::Fixed({0.15f, 0.18f, 0.3f, 1}));
    b.Box({0, 1.17f, 0}, {0.5f, 0.66f, 0.28f}, PartColor::Tinted());
    for (float x : {-0.32f, 0.32f}) b.Box({x, 1.15f, 0}, {0.12f, 0.6f, 0.14f}, PartColor::Tinted(0.85f));
    b.Sphere({0, 1.64f, 0}, {0.15f, 0.17f, 0.15f}, PartColor::Fixed({0.86f, 0.67f, 0.52f, 1}), 8, 10);
}

void TrafficCone(MeshBuilder& b) {
    b.Box({0, 0.02f, 0}, {0.45f, 0.04f, 0.45f}, PartColor::Tinted());
    b.Cone({0, 0.04f, 0}, 0.17f, 0.7f, PartColor::Tinted(), 12);
    b.Cylinder({0, 0.38f, 0}, 0.1f, 0.1f, Axis::Y, PartColor::Fixed({0.95f, 0.95f, 0.95f, 1}), 12);
}

// Street furniture: cast iron and painted steel, the object's colour for the painted parts.
const PartColor kIron = PartColor::Fixed({0.16f, 0.17f, 0.18f, 1});
const PartColor kWhite = PartColor::Fixed({0.93f, 0.93f, 0.9f, 1});

// 1.8 m long along x, the seat facing -z; from afar the slats merge into a seat and a back.
void Bench(MeshBuilder& b, Facets f) {
    for (float x : {-0.75f, 0.75f}) {
        b.Box({x, 0.22f, 0}, {0.06f, 0.44f, 0.5f}, kIron);
        if (f.fine) b.Box({x, 0.66f, 0.22f}, {0.06f, 0.48f, 0.05f}, kIron);
    }
    if (!f.fine) {
        b.Box({0, 0.46f, 0}, {1.8f, 0.04f, 0.44f}, PartColor::Tinted());
        b.Box({0, 0.71f, 0.25f}, {1.8f, 0.28f, 0.04f}, PartColor::Tinted(0.9f));
        return;
    }
    for (float z : {-0.16f, 0.0f, 0.16f}) b.Box({0, 0.46f, z}, {1.8f, 0.04f, 0.12f}, PartColor::Tinted());
    for (float y : {0.62f, 0.8f}) b.Box({0, y, 0.25f}, {1.8f, 0.1f, 0.04f}, PartColor::Tinted(0.9f));
}

void LitterBin(MeshBuilder& b, Facets f) {
    b.Cylinder({0, 0.55f, 0}, 0.25f, 0.7f, Axis::Y, PartColor::Tinted(), f.around * 3 / 5);
    if (!f.fine) return;
    b.Cylinder({0, 0.1f, 0}, 0.16f, 0.2f, Axis::Y, kIron, f.around / 2);
    b.Cylinder({0, 0.92f, 0}, 0.27f, 0.05f, Axis::Y, kIron, f.around * 3 / 5);
}

// A street's name plate (the object's colour, with a white rim) on a post, across x.
void StreetSign(MeshBuilder& b, Facets f) {
    b.Cylinder({0, 1.3f, 0}, 0.045f, 2.6f, Axis::Y, kIron, f.fine ? 6 : 4);
    b.Box({0, 2.45f, 0}, {0.96f, 0.3f, 0.03f}, kWhite);
    if (f.fine) b.Box({0, 2.45f, 0}, {0.88f, 0.22f, 0.05f}, PartColor::Tinted());
}

// A round traffic sign (the object's colour) with a white bar, facing -z.
void RoadSign(MeshBuilder& b, Facets f) {
    b.Cylinder({0, 1.2f, 0}, 0.04f, 2.4f, Axis::Y, kIron, f.fine ? 6 : 4);
    b.Cylinder({0, 2.1f, -0.04f}, 0.34f, 0.04f, Axis::Z, PartColor::Tinted(), f.around * 3 / 5);
    if (f.fine) b.Box({0, 2.1f, -0.07f}, {0.44f, 0.1f, 0.02f}, kWhite);
}

void Bollard(MeshBuilder& b, Facets f) {
    b.Cylinder({0, 0.45f, 0}, 0.09f, 0.9f, Axis::Y, PartColor::Tinted(), f.around * 2 / 5);
    if (f.fine) b.Cylinder({0, 0.76f, 0}, 0.095f, 0.08f, Axis::Y, kWhite, f.around * 2 / 5);
}

// A concrete trough (the object's colour) with a shrub.
void Planter(MeshBuilder& b, Facets f) {
    b.Box({0, 0.25f, 0}, {1.2f, 0.5f, 1.2f}, PartColor::Tinted());
    b.Sphere({0, 0.72f, 0}, {0.52f, 0.4f, 0.52f}, PartColor::Fixed({0.22f, 0.42f, 0.18f, 1}), f.rings * 3 / 4,
             f.around / 2);
}

void PostBox(MeshBuilder& b, Facets f) {
    b.Cylinder({0, 0.6f, 0}, 0.25f, 1.2f, Axis::Y, PartColor::Tinted(), f.around * 3 / 5);
    b.Sphere({0, 1.2f, 0}, {0.25f, 0.12f, 0.25f}, PartColor::Tinted(0.9f), f.rings / 2, f.around * 3 / 5);
    if (f.fine) b.Box({0, 0.95f, -0.24f}, {0.22f, 0.04f, 0.04f}, kIron);
}

// The buses' parts, whose faces the atlas paints.
void AppendAtlasMeshes(std::vector<BuiltInMesh>& meshes) {
    const struct {
        const char* name;
        AtlasPart part;
    } parts[] = {
        {"busbody", AtlasPart::Body},        {"busroof", AtlasPart::Roof},
        {"busglass", AtlasPart::Glass},      {"tyre", AtlasPart::Tyre},
        {"routesign", AtlasPart::RouteSign}, {"destinationsign", AtlasPart::DestinationSign},
        {"taillamp", AtlasPart::TailLamp},   {"headlamp", AtlasPart::HeadLamp},
        {"carbody", AtlasPart::CarBody},     {"carcabin", AtlasPart::CarCabin},
    };
    for (const auto& entry : parts) {
        MeshBuilder builder;
        if (entry.part == AtlasPart::Tyre)
            builder.Cylinder({}, 0.5f, 1, Axis::X, PartColor::Tinted(), kFine.around);
        else
            builder.Box({}, Vector3::One(), PartColor::Tinted());
        meshes.push_back(
            {entry.name, SurfaceKind::Atlas, builder.Vertices(), {}, false, BusAtlas::Faces(entry.part)});
    }
}

// The composed models and the street furniture have their origin on the ground; the primitives
// are centred on theirs and may stand anywhere, at any scale.
bool StandsOnGround(const std::vector<MeshVertex>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const MeshVertex& v) { return v.position[1] > -1e-3f; });
}

}  // namespace

std::vector<BuiltInMesh> BuildBuiltInMeshes() {
    const PartColor plain = PartColor::Tinted();
    using Build = std::function<void(MeshBuilder&, Facets)>;
    auto fixed = [](void (*build)(MeshBuilder&)) { return [build](MeshBuilder& b, Facets) { build(b); }; };
    const Build unitBox = [&](MeshBuilder& b, Facets) { b.Box({}, Vector3::One(), plain); };
    const Build unitSphere = [&](MeshBuilder& b, Facets f) {
        b.Sphere({}, {0.5f, 0.5f, 0.5f}, plain, f.rings, f.around * 7 / 10);
    };
    // Round shapes and street furniture have a coarse form (fewer facets, no small parts); the
    // vehicles, lamps, barriers, people and cones a far form of their own.
    const Build coarse{};
    const struct {
        const char* name;
        SurfaceKind surface;
        Build build;
        std::optional<Build> coarse;  // none: the shape has no cheaper form
    } table[] = {
        {"cube", SurfaceKind::Plain, unitBox, std::nullopt},
        {"cylinder", SurfaceKind::Plain,
         [&](MeshBuilder& b, Facets f) { b.Cylinder({}, 0.5f, 1, Axis::Y, plain, f.around); }, coarse},
        {"sphere", SurfaceKind::Plain, unitSphere, coarse},
        {"capsule", SurfaceKind::Plain,
         [&](MeshBuilder& b, Facets f) {
             b.Cylinder({}, 0.25f, 0.5f, Axis::Y, plain, f.around * 3 / 5);
             b.Sphere({0, 0.25f, 0}, {0.25f, 0.25f, 0.25f}, plain, f.rings * 3 / 4, f.around * 3 / 5);
             b.Sphere({0, -0.25f, 0}, {0.25f, 0.25f, 0.25f}, plain, f.rings * 3 / 4, f.around * 3 / 5);
         },
         coarse},
        {"plane", SurfaceKind::Plain, [&](MeshBuilder& b, Facets) { b.Plane({}, 1, 1, plain); },
         std::nullopt},
        {"cone", SurfaceKind::Plain,
         [&](MeshBuilder& b, Facets f) {
             b.Cone({0, -0.5f, 0}, 0.5f, 1, plain, f.around);
         },
         coarse},
        {"wheel", SurfaceKind::Plain,
         [&](MeshBuilder& b, Facets f) {
             b.Cylinder({}, 0.5f, 1, Axis::X, plain, f.around);
             b.Cylinder({0.02f, 0, 0}, 0.28f, 1, Axis::X, kHub, f.around * 3 / 5);
         },
         coarse},
        {"building", SurfaceKind::WindowRows, unitBox, std::nullopt},
        {"road", SurfaceKind::RoadMarkings, [&](MeshBuilder& b, Facets) { b.Plane({}, 1, 1, plain); },
         std::nullopt},
        // The ground's slabs: unit boxes, as "cube", with the ground's patterns.
        {"asphalt", SurfaceKind::Asphalt, unitBox, std::nullopt},
        {"paving", SurfaceKind::Paving, unitBox, std::nullopt},
        {"grass", SurfaceKind::Grass, unitBox, std::nullopt},
        {"hill", SurfaceKind::Grass, unitSphere, coarse},
        {"contactshadow", SurfaceKind::ContactShadow, [&](MeshBuilder& b, Facets) { b.GroundRing(1.6f); },
         std::nullopt},
        // Under a vehicle's body: it leaves the road darker beneath and a short way round.
        {"contactpatch", SurfaceKind::ContactShadow, [&](MeshBuilder& b, Facets) { b.GroundPatch(0.9f); },
         std::nullopt},
        // A ridge roof's box, tiled on its slopes: the buildings' program tells it by its tilt.
        {"rooftiles", SurfaceKind::WindowRows, unitBox, std::nullopt},
        {"bench", SurfaceKind::Plain, Bench, coarse},
        {"litterbin", SurfaceKind::Plain, LitterBin, coarse},
        {"streetsign", SurfaceKind::Plain, StreetSign, coarse},
        {"roadsign", SurfaceKind::Plain, RoadSign, coarse},
        {"bollard", SurfaceKind::Plain, Bollard, coarse},
        {"planter", SurfaceKind::Plain, Planter, coarse},
        {"postbox", SurfaceKind::Plain, PostBox, coarse},
        {"bus", SurfaceKind::Plain, fixed(Bus), fixed(FarBus)},
        {"car", SurfaceKind::Plain, fixed(Car), fixed(FarCar)},
        {"tree", SurfaceKind::Plain, Tree, coarse},
        {"lamp", SurfaceKind::Plain, fixed(Lamp), fixed(FarLamp)},
        {"barrier", SurfaceKind::Plain, fixed(Barrier), fixed(FarBarrier)},
        {"passenger", SurfaceKind::Plain, fixed(Passenger), fixed(FarPassenger)},
        {"trafficcone", SurfaceKind::Plain, fixed(TrafficCone), fixed(FarTrafficCone)},
    };
    std::vector<BuiltInMesh> meshes;
    AppendAtlasMeshes(meshes);
    for (const auto& entry : table) {
        auto vertices = [&entry](const Build& build, Facets facets) {
            MeshBuilder builder;
            build(builder, facets);
            std::vector<MeshVertex> built = builder.Vertices();
            if (entry.surface == SurfaceKind::Plain && StandsOnGround(built)) BakeAmbientOcclusion(built);
            return built;
        };
        std::vector<MeshVertex> coarseVertices;
        if (entry.coarse) coarseVertices = vertices(*entry.coarse ? *entry.coarse : entry.build, kCoarse);
        const bool farForm = entry.coarse && *entry.coarse;
        meshes.push_back({entry.name,
                          entry.surface,
                          vertices(entry.build, kFine),
                          std::move(coarseVertices),
                          farForm,
                          {}});
    }
    return meshes;
}

}  // namespace kerbside
