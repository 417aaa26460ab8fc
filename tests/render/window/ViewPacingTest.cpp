// The backdrop's pacing: pictures at the asked rate on average whatever the screen's refresh, every
// frame when no rate is asked, and no burst of catching up after a stall.
#include <gtest/gtest.h>

#include "render/window/ViewPacing.h"

namespace kerbside::test {

namespace {

using Clock = ViewPacing::Clock;

// Frames of `frameSeconds` for `seconds`, drawing whenever a picture is due: the pictures drawn.
int PicturesIn(ViewPacing& pacing, Clock::time_point& now, double frameSeconds, double seconds, float rate) {
    int pictures = 0;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    for (int n = 0; n < static_cast<int>(seconds / frameSeconds); ++n) {
        now += frame;
        if (!pacing.Due(now, rate)) continue;
        pacing.Drawn(now, rate);
        ++pictures;
    }
    return pictures;
}

}  // namespace

TEST(ViewPacingTest, KeepsTheAskedRateOnAverageAtEveryRefreshRate) {
    struct Case {
        double refresh;  // frames a second
        float rate;
        int expected;  // pictures in 10 s
    };
    for (const Case c : {Case{60, 8, 80}, Case{60, 7, 70}, Case{144, 10, 100}, Case{50, 12, 120},
                         Case{60, 0, 600}, Case{30, 60, 300}}) {
        ViewPacing pacing;
        Clock::time_point now{};
        const int pictures = PicturesIn(pacing, now, 1.0 / c.refresh, 10, c.rate);
        EXPECT_NEAR(pictures, c.expected, 1) << c.rate << " a second on a " << c.refresh << " Hz screen";
    }
}

TEST(ViewPacingTest, AfterAStallOnePictureThenTheRateAgain) {
    ViewPacing pacing;
    Clock::time_point now{};
    PicturesIn(pacing, now, 1.0 / 60, 1, 8);
    now += std::chrono::seconds(3);  // the window hidden, a scene loading
    EXPECT_TRUE(pacing.Due(now, 8));
    pacing.Drawn(now, 8);
    EXPECT_FALSE(pacing.Due(now + std::chrono::milliseconds(100), 8)) << "no burst to catch up";
    EXPECT_TRUE(pacing.Due(now + std::chrono::milliseconds(125), 8));
}

TEST(ViewPacingTest, ResetMakesTheNextFrameDue) {
    ViewPacing pacing;
    const Clock::time_point now{std::chrono::seconds(5)};
    pacing.Drawn(now, 2);
    EXPECT_FALSE(pacing.Due(now + std::chrono::milliseconds(10), 2));
    pacing.Reset();
    EXPECT_TRUE(pacing.Due(now + std::chrono::milliseconds(10), 2));
}

}  // namespace kerbside::test
