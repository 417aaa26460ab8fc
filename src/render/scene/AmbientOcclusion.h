// Ambient occlusion baked into a model's vertices when its mesh is built: each corner is darkened
// by the share of the sky its own parts, and the ground the model stands on, hide from it within
// arm's reach. So a bench's legs darken under its seat, a bin's foot and a tree's trunk where they
// meet the pavement, a vehicle's underside and wheel arches over the road: the meshes stay the
// same shapes (nothing new to draw or collide with), only their corners' colours change.
#pragma once

#include <vector>

#include "MeshBuilder.h"

namespace kerbside {

// `triangles` are a model's, three vertices each, with its origin on the ground (y = 0).
void BakeAmbientOcclusion(std::vector<MeshVertex>& triangles);

}  // namespace kerbside
