// Static ground given as a grid of heights in its object's local space: hills and rolling
// streets. The grid lies in x and z starting at the object's origin; row r, column c is at
// (c * cellSize, heights[r * columns + c], r * cellSize).
#pragma once

#include <vector>

#include "platform/ClassInfo.h"
#include "platform/Component.h"

namespace kerbside {

class HeightFieldCollider : public Described<HeightFieldCollider> {
  public:
    static const ClassInfo& StaticClass();

    int columns = 2;
    int rows = 2;
    float cellSize = 1;
    std::vector<float> heights = {0, 0, 0, 0};
};

}  // namespace kerbside
