// The 3D view's scale: adaptive, it steps down under slow frames (from full size straight to the
// highest scale that pays for its stretch, then a tenth at a time, seconds apart, never below half on
// an ordinary screen, lower on a dense one), steps up again only after a long run of fast frames and
// not back to a scale that was too slow, and ignores hitches; fixed or on the desktop's default it
// never moves. The graphics quality chooses between them when the player has not.
#include <gtest/gtest.h>

#include <vector>

#include "render/overlays/FrameStats.h"
#include "render/window/WorldScaling.h"

namespace kerbside {

namespace {

// Runs `seconds` of frames at `fps`, returning the scale after each change.
std::vector<float> RunFrames(WorldScaling& scaling, double fps, double seconds) {
    std::vector<float> changes;
    for (double t = 0; t < seconds; t += 1 / fps) {
        const float before = scaling.Scale();
        scaling.FrameEnded(1 / fps);
        if (scaling.Scale() != before) changes.push_back(scaling.Scale());
    }
    return changes;
}

}  // namespace

TEST(WorldScalingTest, SlowFramesStepDownToHalfSecondsApart) {
    WorldScaling scaling = WorldScaling::Adaptive();
    EXPECT_TRUE(RunFrames(scaling, 60, 20).empty());
    EXPECT_FLOAT_EQ(scaling.Scale(), 1);
    const std::vector<float> changes = RunFrames(scaling, 30, 4.5);
    // Two seconds between changes at least, the first straight below the scales that cost more
    // than full size.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0], WorldScaling::kMostBelowFull, 1e-4);
    EXPECT_NEAR(changes[1], WorldScaling::kMostBelowFull - 0.1f, 1e-4);
    RunFrames(scaling, 30, 10);
    EXPECT_NEAR(scaling.Scale(), 0.5f, 1e-4);
    EXPECT_TRUE(RunFrames(scaling, 30, 10).empty()) << "never below half";
}

TEST(WorldScalingTest, ADenseScreenGoesBelowHalfToAPixelBudget) {
    struct Case {
        int width;
        int height;
        float least;
    };
    const Case cases[] = {
        {1280, 720, 0.5f},    // half, as ever
        {800, 600, 0.5f},     // a small window: never above half either
        {2532, 1170, 0.28f},  // a phone at three device pixels to the CSS pixel: 709x328 drawn
        {1920, 1080, 0.33f}, {7680, 4320, WorldScaling::kLeastOnDenseScreens},
    };
    for (const Case& c : cases) {
        WorldScaling scaling = WorldScaling::Adaptive();
        scaling.SetDrawable(c.width, c.height);
        EXPECT_FLOAT_EQ(scaling.Least(), c.least) << c.width << "x" << c.height;
        RunFrames(scaling, 20, 60);
        EXPECT_FLOAT_EQ(scaling.Scale(), c.least) << c.width << "x" << c.height;
    }
    // The window grows back to an ordinary size: the scale is lifted to that screen's floor.
    WorldScaling scaling = WorldScaling::Adaptive();
    scaling.SetDrawable(2532, 1170);
    RunFrames(scaling, 20, 60);
    scaling.SetDrawable(1280, 720);
    EXPECT_FLOAT_EQ(scaling.Scale(), 0.5f);
    // A fixed scale does not follow the screen.
    WorldScaling fixed = WorldScaling::Fixed(0.6f);
    fixed.SetDrawable(2532, 1170);
    EXPECT_FLOAT_EQ(fixed.Least(), WorldScaling::kLeast);
}

TEST(WorldScalingTest, RisesSlowlyAndNotBackToAScaleThatWasTooSlow) {
    WorldScaling scaling = WorldScaling::Adaptive();
    RunFrames(scaling, 40, 5);  // full size and the highest scale below it were too slow
    constexpr float kBelow = WorldScaling::kMostBelowFull;
    ASSERT_NEAR(scaling.Scale(), kBelow - 0.1f, 1e-4);
    // Fast again: a twentieth up after five seconds, but not back to the one too slow while it is
    // remembered.
    const std::vector<float> rises = RunFrames(scaling, 60, 20);
    ASSERT_EQ(rises.size(), 1u);
    EXPECT_NEAR(rises[0], kBelow - 0.05f, 1e-4);
    // Half a minute later the slow scales are forgotten and it climbs back, from the highest
    // scale below full straight to full size.
    const std::vector<float> later = RunFrames(scaling, 60, 60);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_NEAR(later[0], kBelow, 1e-4);
    EXPECT_FLOAT_EQ(later[1], 1);
}

TEST(WorldScalingTest, HitchesDoNotCount) {
    WorldScaling scaling = WorldScaling::Adaptive();
    for (int i = 0; i < 100; ++i) {
        scaling.FrameEnded(1.0 / 60);
        scaling.FrameEnded(0.5);  // a scene load, a tab brought back
    }
    EXPECT_FLOAT_EQ(scaling.Scale(), 1);
}

TEST(WorldScalingTest, SettingsAndQualityChooseFixedOrAdaptive) {
    constexpr int kLow = 0, kMedium = 1, kHigh = 2;
    struct Case {
        int setting;
        int quality;
        bool adaptiveByDefault;
        bool adaptive;
        float scale;
    };
    const Case cases[] = {
        {WorldScaling::kPlatformChoice, kHigh, false, false, 1},  // the desktop
        {WorldScaling::kPlatformChoice, kHigh, true, true, 1},    // a browser
        {WorldScaling::kPlatformChoice, kMedium, false, true, 1},
        {WorldScaling::kPlatformChoice, kLow, false, true, WorldScaling::kMostAtLowQuality},
        {WorldScaling::kPlatformChoice, kLow, true, true, WorldScaling::kMostAtLowQuality},
        {WorldScaling::kPlatformChoice, 7, false, false, 1},  // out of range reads as high
        {WorldScaling::kAdaptive, kHigh, false, true, 1},
        {WorldScaling::kAdaptive, kLow, false, true, 1},  // asked for: the whole range
        {75, kHigh, true, false, 0.75f},
        {50, kMedium, false, false, 0.5f},
        {100, kLow, false, false, 1},  // a fixed scale holds at any quality
        {20, kHigh, true, false, 1},   // out of range: full size
        {130, kLow, false, false, 1},
    };
    for (const Case& c : cases) {
        WorldScaling scaling = WorldScaling::ForSetting(c.setting, c.quality, c.adaptiveByDefault);
        EXPECT_EQ(scaling.IsAdaptive(), c.adaptive) << c.setting << " at quality " << c.quality;
        EXPECT_FLOAT_EQ(scaling.Scale(), c.scale) << c.setting << " at quality " << c.quality;
        RunFrames(scaling, 20, 10);
        if (!c.adaptive) {
            EXPECT_FLOAT_EQ(scaling.Scale(), c.scale) << "a fixed scale stays: " << c.setting;
        }
    }
}

TEST(WorldScalingTest, LowQualityNeverRisesAboveItsCeiling) {
    WorldScaling scaling = WorldScaling::ForSetting(WorldScaling::kPlatformChoice, 0, false);
    RunFrames(scaling, 30, 6);
    ASSERT_LT(scaling.Scale(), WorldScaling::kMostAtLowQuality);
    RunFrames(scaling, 200, 120);  // fast for long after the slow scales are forgotten
    EXPECT_FLOAT_EQ(scaling.Scale(), WorldScaling::kMostAtLowQuality);
}

TEST(WorldScalingTest, TheF3LineShowsTheScale) {
    FrameStats stats;
    stats.SetWorldScale(0.7f);
    EXPECT_NE(stats.Summary().find("3D at 70 %"), std::string::npos) << stats.Summary();
}

}  // namespace kerbside
