/*
 * Turns a body's collider components into one Bullet compound that the body can collide with.
 * Build walks the parts, has BuildPiece make a shape for each supported collider, and places it by
 * the collider object's pose relative to the body's frame. Scale is worked into the shapes
 * themselves, because the poses carry only position and rotation. Bullet keeps bare pointers to
 * child shapes, triangle data and height samples, so the BodyShape stores them for as long as the
 * compound uses them. A part that cannot be built adds a problem line and the remaining parts
 * still go in.
 */
#include "BodyShape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "BulletMath.h"
#include "HeightFieldCollider.h"
#include "MeshCollider.h"
#include "engine/BoxCollider.h"
#include "engine/CapsuleCollider.h"

namespace kerbside {

namespace {

// Sizes must not be negative for Bullet, so a mirroring scale such as -1 is used by magnitude for
// extents, while centres keep its sign.
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 Scaled(Vector3 v, Vector3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

// Corners start on +x and are 360 / count degrees apart, so 16 gives steps of 22.5. The loop stops
// before count, which would repeat the first corner.
void AddRing(std::vector<Vector3>& points, float y, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    }
}

// The built-in meshes all fit the unit cube centred on the object, as the renderer draws them.
bool BuiltInMeshPoints(const std::string& mesh, std::vector<Vector3>& points) {
    if (mesh == "cube") {
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) points.push_back({x, y, z});
    } else if (mesh == "cylinder" || mesh == "wheel") {
        // The hull of a ring is a polygon inside the circle: with 16 corners at radius 0.5 the
        // flat sides lie about 0.49 from the axis.
        AddRing(points, -0.5f, 0.5f, 16);
        AddRing(points, 0.5f, 0.5f, 16);
        if (mesh == "wheel")  // a cylinder about x
            for (Vector3& p : points) p = {p.y, p.x, p.z};
    } else if (mesh == "cone") {
        AddRing(points, -0.5f, 0.5f, 16);
        points.push_back({0, 0.5f, 0});
    } else if (mesh == "sphere") {
        // Seven rings at latitudes from -67.5 to 67.5 degrees, 22.5 apart. Bands -4 and 4 would
        // shrink to twelve copies of a pole, so the poles are added as single points below.
        for (int band = -3; band <= 3; ++band) {
            float angle = static_cast<float>(band) * std::numbers::pi_v<float> / 8;
            AddRing(points, 0.5f * std::sin(angle), 0.5f * std::cos(angle), 12);
        }
        points.push_back({0, 0.5f, 0});
        points.push_back({0, -0.5f, 0});
    } else {
        return false;
    }
    return true;
}

// Scale is multiplied into the points, so the hull needs no local scaling. Passing false puts off
// the bounding box update, which then runs once for all points; without the recalculation the box
// would not cover them.
std::unique_ptr<btCollisionShape> HullOf(const std::vector<Vector3>& points, Vector3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (Vector3 p : points) hull->addPoint(ToBullet(Scaled(p, scale)), false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

// Multiplies component by component up to the root: an x scale of 2 under a parent with 3 gives 6.
Vector3 LossyScale(const GameObject& object) {
    Vector3 scale = object.LocalScale();
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent())
        scale = Scaled(scale, parent->LocalScale());
    return scale;
}

// By class table rather than dynamic_cast: the scene walk asks this of every component in every step.
bool IsCollider(const Component& c) {
    const ClassInfo* info = &c.Class();
    return info == &BoxCollider::StaticClass() || info == &CapsuleCollider::StaticClass() ||
           info == &MeshCollider::StaticClass() || info == &HeightFieldCollider::StaticClass();
}

bool IsTrigger(const Component& c) {
    const ClassInfo* info = &c.Class();
    if (info == &BoxCollider::StaticClass()) return static_cast<const BoxCollider&>(c).isTrigger;
    if (info == &CapsuleCollider::StaticClass()) return static_cast<const CapsuleCollider&>(c).isTrigger;
    if (info == &MeshCollider::StaticClass()) return static_cast<const MeshCollider&>(c).isTrigger;
    // A height field has no trigger branch above, so it counts as solid.
    return false;
}

std::unique_ptr<BodyShape> BodyShape::Build(const std::vector<ColliderPart>& parts, const btTransform& frame,
                                            bool movable, std::vector<std::string>& problems) {
    auto shape = std::make_unique<BodyShape>();
    // Takes world poses into the body's frame. Without rotation, a body at x = 10 and a collider
    // object at x = 12 with a centre offset of 1 give a child at x = 3.
    const btTransform toFrame = frame.inverse();
    for (const ColliderPart& part : parts) {
        const Vector3 scale = LossyScale(*part.object);
        btTransform offset = btTransform::getIdentity();
        std::string problem;
        std::unique_ptr<btCollisionShape> piece =
            shape->BuildPiece(*part.collider, scale, movable, offset, problem);
        // Leaving before anything is added keeps the three lists below in step: if the second of
        // three parts fails, child 1 is the third part.
        if (!piece) {
            problems.push_back(part.object->Name() + ": " + problem);
            continue;
        }
        const btTransform world = Pose{part.object->Position(), part.object->Rotation()}.ToBullet() * offset;
        // The compound only borrows the piece; pieces_ takes ownership on the next line, and the
        // object id must land at the same index as the child.
        shape->compound_->addChildShape(toFrame * world, piece.get());
        shape->pieces_.push_back(std::move(piece));
        shape->partObjects_.push_back(part.object->Id());
    }
    return shape;
}

ObjectId BodyShape::PartObject(int index) const {
    // Must come first, since the fallback below reads the front of the list.
    if (partObjects_.empty()) return {};
    if (index < 0 || static_cast<std::size_t>(index) >= partObjects_.size()) return partObjects_.front();
    return partObjects_[static_cast<std::size_t>(index)];
}

// Sets offset to the shape's centre relative to its object, already scaled. Meshes leave it at
// identity because their points are relative to the object's origin. A null result comes with the
// reason in problem.
std::unique_ptr<btCollisionShape> BodyShape::BuildPiece(const Component& collider, Vector3 scale,
                                                        bool movable, btTransform& offset,
                                                        std::string& problem) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        offset.setOrigin(ToBullet(Scaled(box->center, scale)));
        // Bullet takes half extents: a size of (2, 1, 4) at scale 1 becomes (1, 0.5, 2).
        return std::make_unique<btBoxShape>(ToBullet(Abs(Scaled(box->size, scale)) * 0.5f));
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        offset.setOrigin(ToBullet(Scaled(capsule->center, scale)));
        const Vector3 s = Abs(scale);
        const float radius = capsule->radius * std::max(s.x, s.z);
        const float height = capsule->height * s.y;
        // Bullet's capsule height leaves out the round caps, so height 2 and radius 0.5 give 1.
        // When the caps alone fill the height the result is clamped to 0, which is a sphere.
        return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        return BuildMesh(*mesh, scale, movable, problem);
    if (auto* field = dynamic_cast<const HeightFieldCollider*>(&collider)) {
        if (movable) {
            problem = "a height field cannot be part of a moving body";
            return nullptr;
        }
        return BuildHeightField(*field, scale, offset, problem);
    }
    problem = "not a collider";
    return nullptr;
}

// A mesh name wins over the triangle list, and a named mesh becomes a convex hull whether or not
// the body moves. Only an unnamed mesh on a body that does not move keeps its exact, possibly
// hollow surface.
std::unique_ptr<btCollisionShape> BodyShape::BuildMesh(const MeshCollider& mesh, Vector3 scale, bool movable,
                                                       std::string& problem) {
    std::vector<Vector3> points;
    if (!mesh.mesh.empty()) {
        if (!BuiltInMeshPoints(mesh.mesh, points)) {
            problem = "MeshCollider names no built-in mesh \"" + mesh.mesh + "\"";
            return nullptr;
        }
        return HullOf(points, scale);
    }
    // The list is flat, three consecutive points per triangle, so 7 points are refused; this also
    // keeps the i + 2 access below within bounds.
    if (mesh.triangles.empty() || mesh.triangles.size() % 3 != 0) {
        problem =
            "MeshCollider needs three corners per triangle, got " + std::to_string(mesh.triangles.size());
        return nullptr;
    }
    // A moving body collides as the hull of its triangles: Bullet only resolves convex moving shapes well.
    if (movable) return HullOf(mesh.triangles, scale);
    auto triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3)
        triangles->addTriangle(ToBullet(Scaled(mesh.triangles[i], scale)),
                               ToBullet(Scaled(mesh.triangles[i + 1], scale)),
                               ToBullet(Scaled(mesh.triangles[i + 2], scale)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // The shape refers to the triangle data rather than copying it, so the data must live on in
    // meshes_.
    meshes_.push_back(std::move(triangles));
    return shape;
}

std::unique_ptr<btCollisionShape> BodyShape::BuildHeightField(const HeightFieldCollider& field, Vector3 scale,
                                                              btTransform& offset, std::string& problem) {
    // Negative counts are clamped to 0 before the conversion, which would otherwise turn them into
    // huge unsigned values.
    const std::size_t expected = static_cast<std::size_t>(std::max(field.columns, 0)) *
                                 static_cast<std::size_t>(std::max(field.rows, 0));
    if (field.columns < 2 || field.rows < 2 || field.cellSize <= 0 || field.heights.size() != expected) {
        problem = "HeightFieldCollider needs columns and rows of at least 2, a positive cellSize and " +
                  std::to_string(expected) + " heights, got " + std::to_string(field.heights.size());
        return nullptr;
    }
    // Bullet reads the samples through the pointer given to the shape, so the shape gets its own
    // copy, independent of the component's later edits and kept in heights_.
    auto heights = std::make_unique<std::vector<float>>(field.heights);
    const auto [low, high] = std::minmax_element(heights->begin(), heights->end());
    auto shape = std::make_unique<btHeightfieldTerrainShape>(field.columns, field.rows, heights->data(), 1.0f,
                                                             *low, *high, 1, PHY_FLOAT, false);
    // The shape is built with samples one unit apart, so the cell size goes in through x and z
    // scaling, and heights take only the y scale.
    shape->setLocalScaling(btVector3(field.cellSize * std::fabs(scale.x), std::fabs(scale.y),
                                     field.cellSize * std::fabs(scale.z)));
    // Bullet centres the grid on its bounding box; the component's grid starts at the object's origin.
    const float halfWidth = 0.5f * static_cast<float>(field.columns - 1) * field.cellSize;
    // Columns run along x and rows along z. With 3 columns, cell size 2 and scale 1 the centre
    // lies 2 along x; heights from 1 to 5 put it at y = 3.
    const float halfLength = 0.5f * static_cast<float>(field.rows - 1) * field.cellSize;
    offset.setOrigin(btVector3(halfWidth * scale.x, 0.5f * (*low + *high) * scale.y, halfLength * scale.z));
    heights_.push_back(std::move(heights));
    return shape;
}

}  // namespace kerbside
