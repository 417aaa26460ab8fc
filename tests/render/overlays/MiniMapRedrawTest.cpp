// The mini-map's picture is drawn again when the view has moved or turned by a pixel at the
// picture's size, never sooner than the quality's least interval, and at the latest after
// MiniMapRedraw::kMostFramesBetween frames.
#include <gtest/gtest.h>

#include "render/overlays/MiniMapRedraw.h"

namespace kerbside {

namespace {

constexpr int kSide = 200;      // pixels
constexpr float kRadius = 100;  // metres from the centre to the top edge: 1 m a pixel

CameraView MapView(float x, float z, float headingDegrees) {
    CameraView view;
    view.position = {x, 400, z};
    view.rotation = Quaternion::Euler({90, headingDegrees, 0});
    view.orthographicHalfHeight = kRadius;
    return view;
}

// How many of `frames` frames draw a picture when the view moves by `step` each frame.
int PicturesOver(int frames, CameraView step(int frame), int leastBetween = 3) {
    MiniMapRedraw redraw;
    int pictures = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const CameraView view = step(frame);
        if (!redraw.Due(view, kSide, leastBetween)) continue;
        redraw.Drawn(view);
        ++pictures;
    }
    return pictures;
}

}  // namespace

TEST(MiniMapRedrawTest, DrawsWhenTheViewChangesByAPixelAndSeldomWhenItStands) {
    constexpr int kFrames = 120;
    // Standing: the first picture, then one each half second for the traffic.
    EXPECT_EQ(PicturesOver(kFrames, [](int) { return MapView(0, 0, 0); }),
              1 + (kFrames - 1) / MiniMapRedraw::kMostFramesBetween);
    // Creeping a tenth of a pixel a frame: a picture every ten frames.
    EXPECT_EQ(PicturesOver(kFrames, [](int f) { return MapView(0, 0.1f * static_cast<float>(f), 0); }), 12);
    // Driving two pixels a frame: as often as the least interval allows.
    EXPECT_EQ(PicturesOver(kFrames, [](int f) { return MapView(2.0f * static_cast<float>(f), 0, 0); }),
              kFrames / 3);
    EXPECT_EQ(PicturesOver(
                  kFrames, [](int f) { return MapView(2.0f * static_cast<float>(f), 0, 0); }, 6),
              kFrames / 6);
    // Turning a degree a frame moves the corners by more than a pixel.
    EXPECT_EQ(PicturesOver(kFrames, [](int f) { return MapView(0, 0, static_cast<float>(f)); }), kFrames / 3);
    // Turning a thousandth of a degree a frame does not.
    EXPECT_EQ(PicturesOver(kFrames, [](int f) { return MapView(0, 0, 0.001f * static_cast<float>(f)); }),
              1 + (kFrames - 1) / MiniMapRedraw::kMostFramesBetween);
}

TEST(MiniMapRedrawTest, AZoomIsDrawnAtOnce) {
    MiniMapRedraw redraw;
    CameraView view = MapView(0, 0, 0);
    ASSERT_TRUE(redraw.Due(view, kSide, 1));
    redraw.Drawn(view);
    view.orthographicHalfHeight = kRadius * 1.5f;
    EXPECT_TRUE(redraw.Due(view, kSide, 1));
}

}  // namespace kerbside
