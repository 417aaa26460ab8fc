/*
 * Scales a fixed turning rate by each frame's length, so the spin does not depend on the frame
 * rate: a 0.02 s frame adds 8 degrees.
 */
#include "WheelRotation.h"

#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace kerbside {

namespace {
constexpr float kDegreesPerSecond = 400;
}

const ClassInfo& WheelRotation::StaticClass() {
    static const ClassInfo info = DescribeClass<WheelRotation>("WheelRotation", [](auto&) {});
    return info;
}

void WheelRotation::Update() { Owner().Rotate({kDegreesPerSecond * world().Time().deltaTime, 0, 0}); }

}  // namespace kerbside
