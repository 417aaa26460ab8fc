// Builds the triangles of the game's own meshes from primitives: boxes, cylinders, cones,
// spheres. Each vertex carries its own colour and how much of the object's colour tints it,
// so one composed mesh (a bus with dark windows and black tyres) draws in one call.
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Vector3.h"

namespace kerbside {

struct MeshVertex {
    float position[3];
    float normal[3];
    // rgb: the part's own colour; a: 1 to multiply it by the object's colour, 0 to keep it fixed.
    float tint[4];
};

enum class Axis { X, Y, Z };

struct PartColor {
    Color color = Color::White();
    bool tinted = true;  // takes the object's colour

    static PartColor Tinted(float shade = 1) { return {{shade, shade, shade, 1}, true}; }
    static PartColor Fixed(Color c) { return {c, false}; }
};

class MeshBuilder {
  public:
    void Box(Vector3 center, Vector3 size, PartColor color);
    // A closed cylinder of `length` along `axis`.
    void Cylinder(Vector3 center, float radius, float length, Axis axis, PartColor color, int segments = 16);
    // A cone standing on its base, the tip `height` above `baseCenter`.
    void Cone(Vector3 baseCenter, float radius, float height, PartColor color, int segments = 16);
    void Sphere(Vector3 center, Vector3 radii, PartColor color, int rings = 10, int segments = 16);
    // A flat square facing up.
    void Plane(Vector3 center, float width, float depth, PartColor color);
    // A contact shadow's ring round the unit square at y = 0: its inner edge on the square, dark
    // (tint 1), its outer edge `reach` metres further out, faded (tint 0). The outer corners keep
    // the square's position and carry the way out, in metres, as their normal, so that the
    // shader sets them off after scaling: the ring is as wide round a small building as round a
    // large one.
    void GroundRing(float reach);
    // The ring with the square inside it dark too: the shadow under a vehicle, whose floor stands
    // clear of the ground, where a building covers its own square.
    void GroundPatch(float reach);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }

  private:
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normalA, Vector3 normalB, Vector3 normalC,
                  PartColor color);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, PartColor color);
    std::vector<MeshVertex> vertices_;
};

}  // namespace kerbside
