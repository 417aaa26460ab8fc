// The depth bands cut a nearest-first list into consecutive ranges by distance, which together
// cover it exactly once, whatever the distances.
#include <gtest/gtest.h>

#include <vector>

#include "render/scene/DepthBands.h"

namespace kerbside {

TEST(DepthBandsTest, BandsCoverASortedListOnceInOrderOfDistance) {
    const float nearEdge = kDepthBandEdges[0], farEdge = kDepthBandEdges[1];
    struct Case {
        std::vector<float> distances;
        std::array<std::size_t, kDepthBands + 1> starts;
    };
    const Case cases[] = {
        {{}, {0, 0, 0, 0}},
        {{1, 2, 3}, {0, 3, 3, 3}},                                         // all near
        {{farEdge + 1, farEdge + 5}, {0, 0, 0, 2}},                        // all far
        {{1, nearEdge, farEdge - 1, farEdge, farEdge * 3}, {0, 1, 3, 5}},  // an edge opens the next band
        {{nearEdge + 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const auto starts =
            DepthBandStarts(c.distances.size(), [&](std::size_t i) { return c.distances[i]; });
        EXPECT_EQ(starts, c.starts) << c.distances.size() << " instances";
    }
}

}  // namespace kerbside
