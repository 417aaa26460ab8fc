// Reflection tables of the engine parts that only the engine's systems read.
#include "BoxCollider.h"
#include "Camera.h"
#include "CapsuleCollider.h"
#include "MeshRenderer.h"
#include "platform/ClassBuilder.h"

namespace kerbside {

// The table is built on the first call and kept in a function-local static, so later calls return
// the same object and the registry may hold its address. C++ makes that first construction safe
// across threads.
const ClassInfo& MeshRenderer::StaticClass() {
    static const ClassInfo info =
        DescribeClass<MeshRenderer>("MeshRenderer", [](ClassBuilder<MeshRenderer>& c) {
            c.Field("mesh", &MeshRenderer::mesh)
                .Field("color", &MeshRenderer::color)
                .Field("castShadows", &MeshRenderer::castShadows)
                .Field("seenThrough", &MeshRenderer::seenThrough)
                .Field("glows", &MeshRenderer::glows);
        });
    return info;
}

// Each string is tied to its member only by this line: renaming the member will not change the
// name listed here, and the compiler will not notice a mismatch.
const ClassInfo& Camera::StaticClass() {
    static const ClassInfo info = DescribeClass<Camera>("Camera", [](ClassBuilder<Camera>& c) {
        c.Field("fieldOfView", &Camera::fieldOfView)
            .Field("framesPerSecond", &Camera::framesPerSecond)
            .Field("resolutionScale", &Camera::resolutionScale)
            .Field("minHorizontalFieldOfView", &Camera::minHorizontalFieldOfView)
            .Field("pixelBudget", &Camera::pixelBudget);
    });
    return info;
}

// Lists all three of the collider's public members; one added to the class needs its own line here
// to be in the table.
const ClassInfo& BoxCollider::StaticClass() {
    static const ClassInfo info = DescribeClass<BoxCollider>("BoxCollider", [](ClassBuilder<BoxCollider>& c) {
        c.Field("center", &BoxCollider::center)
            .Field("size", &BoxCollider::size)
            .Field("isTrigger", &BoxCollider::isTrigger);
    });
    return info;
}

// Radius and height stand in place of the box's size; center and isTrigger are named as in
// BoxCollider.
const ClassInfo& CapsuleCollider::StaticClass() {
    static const ClassInfo info =
        DescribeClass<CapsuleCollider>("CapsuleCollider", [](ClassBuilder<CapsuleCollider>& c) {
            c.Field("center", &CapsuleCollider::center)
                .Field("radius", &CapsuleCollider::radius)
                .Field("height", &CapsuleCollider::height)
                .Field("isTrigger", &CapsuleCollider::isTrigger);
        });
    return info;
}

}  // namespace kerbside
