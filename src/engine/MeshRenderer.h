// Draws its object as one of the game's built-in meshes, scaled by the object's transform.
#pragma once

#include <string>

#include "platform/ClassInfo.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace kerbside {

class MeshRenderer : public Described<MeshRenderer> {
public:
    static const ClassInfo& StaticClass();
    // "cube", "cylinder", "sphere", "capsule", "plane", "cone", "wheel" (a cylinder about x).
    std::string mesh = "cube";
    Color color = Color::White();
    bool castShadows = true;
};

}  // namespace kerbside
