// The F3 overlay's line: where CPU time cannot be measured (a browser), it says so instead of
// showing a figure of 0.
#include <gtest/gtest.h>

#include <cmath>

#include "render/overlays/FrameStats.h"

namespace kerbside {

TEST(FrameStatsTest, ShowsCpuTimeOrSaysItIsNotMeasured) {
    FrameStats measured;
    for (int i = 0; i < 31; ++i) measured.Record(1.0 / 60, 0.004, 12);
    EXPECT_NE(measured.Summary().find("CPU 4.00 ms"), std::string::npos) << measured.Summary();
    EXPECT_NE(measured.Summary().find("60.0 fps"), std::string::npos) << measured.Summary();

    FrameStats unmeasured;
    for (int i = 0; i < 31; ++i) unmeasured.Record(1.0 / 60, std::nan(""), 12);
    EXPECT_NE(unmeasured.Summary().find("CPU time n/a"), std::string::npos) << unmeasured.Summary();
    EXPECT_NE(unmeasured.Summary().find("12 draws"), std::string::npos) << unmeasured.Summary();
}

}  // namespace kerbside
