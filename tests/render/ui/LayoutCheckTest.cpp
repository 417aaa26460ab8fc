// The layout rules and the anchoring they check, on small element trees: what fits, what wraps,
// what leaves the screen or the safe area, what lies within a thumb of the banner, and where an
// anchored element lands on screens of other shapes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/UIRect.h"
#include "render/ui/LayoutCheck.h"
#include "render/ui/UiLayout.h"

namespace kerbside::test {

namespace {

// 16:9 and a 21:9 phone (2520x1080) in landscape whose notch keeps 88 pixels clear at its left.
const ScreenFrame kWide = ScreenFrame::For(1920, 1080, 1920, 1080);
const ScreenFrame kPhone = ScreenFrame::For(2520, 1080, 1920, 1080, {88, 0, 0, 0});

std::unique_ptr<GameObject> Element(Vector3 position, float width, float height, UIAnchor anchor) {
    auto object = std::make_unique<GameObject>("Element");
    object->SetLocalPosition(position);
    auto rect = std::make_unique<UIRect>();
    rect->width = width;
    rect->height = height;
    rect->anchor = anchor;
    object->AddComponent(std::move(rect));
    return object;
}

}  // namespace

TEST(LayoutCheckTest, TheSafeAreaKeepsClearOfThePlatformsInsetsAtBothEnds) {
    const struct {
        Point2 drawable;
        ScreenInsets insets;
        Point2 visibleHalf, safeHalf;
    } cases[] = {
        {{2520, 1080}, {}, {1260, 540}, {1260, 540}},               // a long screen with nothing to avoid
        {{2520, 1080}, {88, 0, 0, 0}, {1260, 540}, {1172, 540}},    // a notch at one end keeps both clear
        {{2400, 1080}, {0, 0, 123, 50}, {1200, 540}, {1077, 490}},  // notch right, a bar below
        {{1440, 1080}, {0, 30, 0, 0}, {960, 720}, {960, 680}},      // a tablet's bar, at 3/4 scale
        {{960, 540}, {47, 0, 47, 0}, {960, 540}, {866, 540}},       // half-size: canvas units, not pixels
        {{1920, 1080}, {5000, 0, 0, 0}, {960, 540}, {96, 540}},     // nonsense keeps a middle part
    };
    for (const auto& c : cases) {
        const ScreenFrame frame = ScreenFrame::For(c.drawable.x, c.drawable.y, 1920, 1080, c.insets);
        EXPECT_NEAR(frame.visibleHalf.x, c.visibleHalf.x, 0.01f) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_NEAR(frame.visibleHalf.y, c.visibleHalf.y, 0.01f) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_NEAR(frame.safeHalf.x, c.safeHalf.x, 0.01f) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_NEAR(frame.safeHalf.y, c.safeHalf.y, 0.01f) << c.drawable.x << "x" << c.drawable.y;
    }
}

TEST(LayoutCheckTest, AnAnchoredElementKeepsItsDistanceFromItsCorner) {
    const struct {
        UIAnchor anchor;
        Point2 onPhone;
    } cases[] = {
        {UIAnchor::Center, {760, 240}},
        {UIAnchor::TopRight, {760 + kPhone.safeHalf.x - 960, 240}},
        {UIAnchor::Left, {760 - (kPhone.safeHalf.x - 960), 240}},
    };
    for (const auto& c : cases) {
        auto element = Element({760, 240, 0}, 340, 340, c.anchor);
        const Affine2D atWide = ElementPlacement(*element, kWide),
                       atPhone = ElementPlacement(*element, kPhone);
        EXPECT_FLOAT_EQ(atWide.tx, 760) << "the reference shape places every anchor as the scene says";
        EXPECT_NEAR(atPhone.tx, c.onPhone.x, 0.01f);
        EXPECT_NEAR(atPhone.ty, c.onPhone.y, 0.01f);
    }
    auto backdrop = Element({}, 1920, 1080, UIAnchor::Stretch);
    const Point2 size = ElementSize(*backdrop->GetComponent<UIRect>(), kPhone);
    EXPECT_FLOAT_EQ(size.x, 2520);
    EXPECT_FLOAT_EQ(size.y, 1080);
}

TEST(LayoutCheckTest, AButtonLabelMustFitOnOneLineWithRoomAtItsSides) {
    const struct {
        float longestLine, height;
        bool label;
        bool fits;
    } cases[] = {
        {400, 50, true, true},     // 60 to spare on each side
        {480, 50, true, false},    // fits, yet runs to the button's edges
        {480, 50, false, true},    // a caption may fill its box
        {510, 60, true, false},    // "RESET PROGRESS" touching a 520 box
        {510, 120, true, false},   // wrapped onto two lines, still too wide for one
        {480, 118, true, false},   // measured to fit, yet the renderer wrapped it
        {900, 110, false, true},   // a paragraph wraps within its box
        {900, 200, false, false},  // and runs out of its box
    };
    for (const auto& c : cases) {
        LayoutCheck check;
        check.Begin(kWide);
        auto text = Element({}, 520, 120, UIAnchor::Center);
        check.Text(*text, {}, {520, 120}, c.longestLine, c.height, 50, "RESET PROGRESS", c.label);
        EXPECT_EQ(check.Problems().empty(), c.fits) << c.longestLine << " x " << c.height;
    }
}

TEST(LayoutCheckTest, PressableElementsStayInTheSafeAreaAndAThumbFromTheBanner) {
    LayoutCheck check;
    check.Begin(kPhone);
    const Point2 banner{kPhone.safeHalf.x - 320, kPhone.safeHalf.y - 50};
    auto nearBanner = Element({}, 100, 100, UIAnchor::Center);
    check.Element(*nearBanner, Affine2D::Translation(banner.x - 320 - 50 - 30, 480), {100, 100}, true);
    check.BannerClearance(banner, {640, 100});
    ASSERT_EQ(check.Problems().size(), 1u) << "30 units from the banner is within a thumb's width";

    check.Begin(kPhone);
    auto pastTheNotch = Element({}, 100, 100, UIAnchor::Center);
    check.Element(*pastTheNotch, Affine2D::Translation(kPhone.visibleHalf.x - 60, 0), {100, 100}, true);
    EXPECT_EQ(check.Problems().size(), 1u) << "a button under the notch cannot be pressed";

    check.Begin(kPhone);
    auto picture = Element({}, 100, 100, UIAnchor::Center);
    check.Element(*picture, Affine2D::Translation(kPhone.visibleHalf.x - 60, 0), {100, 100}, false);
    EXPECT_TRUE(check.Problems().empty()) << "a picture may reach into the notch's corner of the screen";
    check.Element(*picture, Affine2D::Translation(kPhone.visibleHalf.x, 0), {100, 100}, false);
    EXPECT_EQ(check.Problems().size(), 1u) << "but not off the screen";
}

TEST(LayoutCheckTest, APressableElementIsAThumbsWidthEachWayAsDrawn) {
    const struct {
        Point2 size;
        float scale;  // as an anchored element grows on a small screen
        bool pressable;
        bool fits;
    } cases[] = {
        {{200, 130}, 1, true, true},     // a thumb's width exactly (within rounding)
        {{200, 80}, 1, true, false},     // wide enough, yet too short
        {{100, 300}, 1, true, false},    // tall enough, yet too narrow
        {{200, 100}, 1.4f, true, true},  // grown past the least size
        {{40, 40}, 1, false, true},      // a picture is not pressed
    };
    for (const auto& c : cases) {
        LayoutCheck check;
        check.Begin(kWide, 130);
        auto element = Element({}, c.size.x, c.size.y, UIAnchor::Center);
        check.Element(*element, Affine2D::Compose(0, 0, 0, c.scale, c.scale), c.size, c.pressable);
        EXPECT_EQ(check.Problems().empty(), c.fits) << c.size.x << " x " << c.size.y << " at " << c.scale;
    }
}

}  // namespace kerbside::test
