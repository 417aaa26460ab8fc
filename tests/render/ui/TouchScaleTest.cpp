// The controls' growth on small screens: toward a thumb's 9 mm on phones, never on a desktop or a
// screen of unknown density, and never past the room the screen leaves the HUD; and the least size
// the layout check lets a control have.
#include <gtest/gtest.h>

#include "render/ui/TouchScale.h"

namespace kerbside::test {

TEST(TouchScaleTest, GrowsTowardAThumbWithinTheScreensRoom) {
    struct Case {
        const char* screen;
        float pixelsPerUnit, dotsPerInch;
        Point2 safeHalf;
        float expected;
    };
    // 130 units at 1 px a unit on a 400 dpi phone are 8.3 mm, so 1.09 is wanted: the room decides.
    for (const Case& c : {
             Case{"a desktop window at 96 dpi", 0.667f, 96, {960, 540}, 1},
             Case{"density unknown", 1, 0, {1088, 540}, 1},
             Case{"a 19.5:9 phone at 400 dpi: the height's room",
                  1,
                  400,
                  {1088, 540},
                  1080 / TouchScale::kColumnUnits},
             Case{"a 16:9 phone at 400 dpi: the height's room, as on longer phones",
                  1,
                  400,
                  {960, 540},
                  1080 / TouchScale::kColumnUnits},
             Case{"a 4:3 screen at 500 dpi: the top row's room",
                  1,
                  500,
                  {960, 720},
                  960 / TouchScale::kHalfRowUnits},
             Case{"a large window at 700 dpi", 1, 700, {1600, 1440}, TouchScale::kMost},
             Case{"a 19.5:9 phone at 300 dpi: 130 px are 11 mm", 1, 300, {1088, 540}, 1},
             Case{"a large square window at 500 dpi", 1, 500, {1440, 1440}, 9 / (130 / 500.f * 25.4f)},
         })
        EXPECT_NEAR(TouchScale::For(c.pixelsPerUnit, c.dotsPerInch, c.safeHalf), c.expected, 1e-3)
            << c.screen;
}

TEST(TouchScaleTest, TheLeastControlIsAThumbOnADesktopAnd48IndependentPixelsOnAPhone) {
    struct Case {
        const char* screen;
        float dotsPerInch, pixelDensity, expectedPixels;
    };
    for (const Case& c : {
             Case{"a desktop at 96 dpi: 9 mm", 96, 1, 34.02f},
             Case{"a phone at 420 dpi: 48 dp", 420, 1, 126},
             Case{"density unknown: 48 window pixels", 0, 1, 48},
             Case{"density unknown on a 2.625 page: 48 CSS pixels", 0, 2.625f, 126},
         })
        EXPECT_NEAR(TouchScale::LeastControlPixels(c.dotsPerInch, c.pixelDensity), c.expectedPixels, 0.01f)
            << c.screen;
}

}  // namespace kerbside::test
