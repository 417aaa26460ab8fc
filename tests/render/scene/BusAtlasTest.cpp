#include <gtest/gtest.h>

#include <vector>

#include "render/scene/BusAtlas.h"

namespace kerbside {
namespace {

constexpr AtlasPart kParts[] = {AtlasPart::Body,     AtlasPart::Roof,      AtlasPart::Glass,
                                AtlasPart::Tyre,     AtlasPart::RouteSign, AtlasPart::DestinationSign,
                                AtlasPart::TailLamp, AtlasPart::HeadLamp,  AtlasPart::CarBody,
                                AtlasPart::CarCabin};

std::vector<AtlasRect> AllRects() {
    std::vector<AtlasRect> rects;
    for (AtlasPart part : kParts) {
        const AtlasFaces faces = BusAtlas::Faces(part);
        for (const AtlasRect& r : {faces.side, faces.front, faces.back, faces.top}) rects.push_back(r);
    }
    return rects;
}

bool Within(const AtlasRect& a, const AtlasRect& b) {
    return a.u0 >= b.u0 && a.v0 >= b.v0 && a.u1 <= b.u1 && a.v1 <= b.v1;
}

// A picture that ran into its neighbour would take the neighbour's colours at its edge; a face may
// take a slice of another's picture.
TEST(BusAtlasTest, PicturesLieInsideTheAtlasAndApartFromEachOther) {
    const std::vector<AtlasRect> rects = AllRects();
    for (const AtlasRect& a : rects) {
        EXPECT_LT(a.u0, a.u1);
        EXPECT_LT(a.v0, a.v1);
        EXPECT_GE(a.u0, 0.0f);
        EXPECT_GE(a.v0, 0.0f);
        EXPECT_LE(a.u1, 1.0f);
        EXPECT_LE(a.v1, 1.0f);
        for (const AtlasRect& b : rects) {
            if (Within(a, b) || Within(b, a)) continue;
            const bool apart = a.u1 <= b.u0 || b.u1 <= a.u0 || a.v1 <= b.v0 || b.v1 <= a.v0;
            EXPECT_TRUE(apart) << a.u0 << "," << a.v0 << " overlaps " << b.u0 << "," << b.v0;
        }
    }
}

std::array<float, 4> TexelAt(const AtlasCanvas& atlas, const AtlasRect& r, float u, float v) {
    const float size = static_cast<float>(atlas.Width());
    return atlas.At(static_cast<int>((r.u0 + (r.u1 - r.u0) * u) * size),
                    static_cast<int>((r.v0 + (r.v1 - r.v0) * v) * size));
}

// The livery takes each bus's own colour; glass, tyres and lamps keep theirs whatever the bus.
TEST(BusAtlasTest, OnlyTheLiveryTakesTheBusColour) {
    const AtlasCanvas atlas = BusAtlas::Paint();
    const struct {
        AtlasPart part;
        float u, v;
        bool tinted;
    } cases[] = {
        {AtlasPart::Body, 0.05f, 0.7f, true},   // the side's panel above the windows
        {AtlasPart::Glass, 0.5f, 0.6f, false},  // inside a pane
        {AtlasPart::TailLamp, 0.5f, 0.3f, false},
        {AtlasPart::Tyre, 0.5f, 0.5f, false},  // the wheel's hub
    };
    for (const auto& c : cases) {
        const auto texel = TexelAt(atlas, BusAtlas::Faces(c.part).side, c.u, c.v);
        EXPECT_EQ(texel[3] > 0.5f, c.tinted) << static_cast<int>(c.part);
    }
}

TEST(AtlasCanvasTest, TextCoversItsWidthAndStrokesOutsideAreClipped) {
    AtlasCanvas canvas(64, 16);
    canvas.Fill(-10, -10, 200, 15, {1, 1, 1, 0});  // runs off every edge but the top
    canvas.Text(2, 8, "24", 1, {1, 0, 0, 1});
    int left = 64, right = -1;
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            if (canvas.At(x, y)[3] > 0.5f) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right - left + 1, AtlasCanvas::TextWidth("24", 1));
    EXPECT_FLOAT_EQ(canvas.At(63, 0)[0], 1.0f);
    EXPECT_FLOAT_EQ(canvas.At(0, 5)[0], 0.0f);
}

}  // namespace
}  // namespace kerbside
