// The window's choice between 60 and 30 frames a second, fed runs of frame times: a device that
// cannot hold 60 drops to 30 and stays there through middling frames, and rises again only after a
// second of frames with plenty to spare.
#include <gtest/gtest.h>

#include <vector>

#include "render/window/FrameRateChoice.h"

namespace kerbside::test {

namespace {

struct FrameRun {
    int frames;
    double milliseconds;
};

int IntervalAfter(const std::vector<FrameRun>& runs) {
    FrameRateChoice choice;
    for (const FrameRun& run : runs)
        for (int i = 0; i < run.frames; ++i) choice.Took(run.milliseconds / 1000);
    return choice.Interval();
}

}  // namespace

TEST(FrameRateChoiceTest, DropsTo30WhereTheDeviceCannotHold60AndDoesNotWaver) {
    const struct {
        const char* what;
        std::vector<FrameRun> runs;
        int interval;
    } cases[] = {
        {"a light level keeps 60", {{600, 9}}, 1},
        {"a device just holding 60 keeps it", {{600, 16}}, 1},
        {"a scene's long first frame is one late frame", {{30, 9}, {1, 900}, {300, 9}}, 1},
        {"a few late frames a second are not enough", {{10, 25}, {50, 12}, {10, 25}, {50, 12}}, 1},
        {"a heavy level drops at once", {{16, 25}}, 2},
        {"late and quick frames in turn drop", {{20, 25}, {20, 8}, {20, 25}}, 2},
        {"middling frames after the drop hold 30", {{20, 25}, {600, 14}}, 2},
        {"one late frame in each second holds 30", {{20, 25}, {59, 8}, {1, 25}, {59, 8}, {1, 25}}, 2},
        {"a second of roomy frames rises again", {{20, 25}, {120, 8}}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(IntervalAfter(c.runs), c.interval) << c.what;
}

}  // namespace kerbside::test
