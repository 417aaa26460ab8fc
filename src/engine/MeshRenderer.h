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
    // Primitives, each fitting a 1x1x1 box centred on the object ("plane": 1x1 at y = 0, facing up):
    // "cube", "cylinder", "sphere", "capsule", "plane", "cone", "wheel" (a cylinder about x).
    // Decorated primitives: "building" (a cube with storey-sized window rows), "road" (a plane with
    // lane markings), and the buses' and cars' parts painted from their atlas: "busbody", "busroof",
    // "busglass", "routesign", "destinationsign", "taillamp", "headlamp", "carbody", "carcabin" (cubes)
    // and "tyre" (as "wheel"). Composed models, in metres at scale 1, origin on the ground at their centre:
    // "bus" (2.5 x 3.2 x 12), "car", "tree", "lamp", "barrier", "passenger", "trafficcone".
    std::string mesh = "cube";
    Color color = Color::White();
    bool castShadows = true;
    // The opacity with which it shows through whatever stands in front of it, in the 3D view (not
    // the map): a marker to find from afar. 0, the default: hidden as anything else is.
    float seenThrough = 0;
    // Drawn in its own colour, unlit and clear of the fog: a light to find the way by at night
    // and in rain.
    bool glows = false;
};

}  // namespace kerbside
