// A backdrop's pictures slowing on a screen left still: the asked rate while the player acts, under
// one picture a second after a few still seconds, and the full rate again at the next change.
#include <gtest/gtest.h>

#include "render/window/IdlePacing.h"

namespace kerbside::test {

namespace {

using Clock = IdlePacing::Clock;

Clock::time_point At(double seconds) {
    return Clock::time_point{} +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

TEST(IdlePacingTest, EasesDownOnAStillScreenAndKeepsSlowRatesAsAsked) {
    struct Case {
        float asked;
        double stillSeconds;
        float expected;
    };
    for (const Case c : {Case{3, 0, 3}, Case{3, 7.9, 3}, Case{3, 10, 1.875f}, Case{3, 12, 0.75f},
                         Case{3, 600, 0.75f}, Case{0.5f, 600, 0.5f}, Case{0, 600, 0}}) {
        IdlePacing idle;
        idle.Saw(42, At(1000));
        EXPECT_FLOAT_EQ(idle.Rate(c.asked, At(1000 + c.stillSeconds)), c.expected)
            << c.asked << " a second, still for " << c.stillSeconds << " s";
    }
}

TEST(IdlePacingTest, AChangedScreenOrANewSceneBringsTheFullRateBack) {
    IdlePacing idle;
    idle.Saw(42, At(1000));
    idle.Saw(42, At(1030));
    EXPECT_FLOAT_EQ(idle.Rate(3, At(1030)), 0.75f) << "the same UI again is no change";
    idle.Saw(43, At(1031));
    EXPECT_FLOAT_EQ(idle.Rate(3, At(1031)), 3);
    idle.Wake(At(1100));
    EXPECT_FLOAT_EQ(idle.Rate(3, At(1101)), 3);
}

}  // namespace kerbside::test
