// Front to back across meshes, not only within each: every mesh is one instanced call, so a near
// car drawn after a far building's batch would be shaded over pixels the building already filled.
// Each mesh's instances, sorted nearest first, are cut into a few bands by distance, and the
// bands are drawn one after the other for all meshes: the near city first, where most of the
// screen is decided, then the rest behind it.
#pragma once

#include <array>
#include <cstddef>

namespace kerbside {

inline constexpr int kDepthBands = 3;
// Where the bands meet, in metres from the camera: the street the bus is in, the next blocks.
inline constexpr std::array<float, kDepthBands - 1> kDepthBandEdges{35, 100};

// Where each band starts in a list of `count` instances sorted nearest first, and where the last
// ends: band b is [starts[b], starts[b + 1]). `distanceOf(i)` is the i-th instance's distance.
template <class DistanceOf>
std::array<std::size_t, kDepthBands + 1> DepthBandStarts(std::size_t count, DistanceOf distanceOf) {
    std::array<std::size_t, kDepthBands + 1> starts{};
    std::size_t i = 0;
    for (int band = 0; band < kDepthBands - 1; ++band) {
        while (i < count && distanceOf(i) < kDepthBandEdges[static_cast<std::size_t>(band)]) ++i;
        starts[static_cast<std::size_t>(band) + 1] = i;
    }
    starts[kDepthBands] = count;
    return starts;
}

}  // namespace kerbside
