// The pictures' outlines, sampled once into the UI's picture atlas: each picture lies within its
// cell (every point of the cell's edge outside it, so a smoothed sample at the edge shows nothing
// of it), has an inside, and its distance behaves as one (inside negative, its size right).
#include <gtest/gtest.h>

#include <algorithm>

#include "render/ui/UiPictureShapes.h"

namespace kerbside {

TEST(UiPictureShapesTest, EveryPictureHasAnInsideAndStaysWithinItsCell) {
    for (int i = 1; i < static_cast<int>(UiPicture::Count); ++i) {
        const auto picture = static_cast<UiPicture>(i);
        float nearestEdge = 1e9f, deepest = 1e9f;
        for (int step = 0; step <= 100; ++step) {
            const float t = -1 + 0.02f * static_cast<float>(step);
            for (const Point2 edge : {Point2{t, -1}, Point2{t, 1}, Point2{-1, t}, Point2{1, t}})
                nearestEdge = std::min(nearestEdge, PictureDistance(picture, edge));
            for (int row = 0; row <= 100; ++row)
                deepest =
                    std::min(deepest, PictureDistance(picture, {t, -1 + 0.02f * static_cast<float>(row)}));
        }
        EXPECT_GT(nearestEdge, 0.01f) << "picture " << i << " reaches its cell's edge";
        EXPECT_LT(deepest, -0.05f) << "picture " << i << " has no inside";
    }
}

TEST(UiPictureShapesTest, DistancesInsideAndOutside) {
    struct Case {
        UiPicture picture;
        Point2 at;
        float distance;
    };
    const Case cases[] = {
        {UiPicture::Coin, {0, 0}, -0.55f},     // the coin's middle, within its groove
        {UiPicture::Coin, {0.62f, 0}, 0.07f},  // in the groove
        {UiPicture::Coin, {0, -1}, 0.05f},     // past its rim
        {UiPicture::Close, {0, 0}, -0.14f},    // where the strokes cross
        {UiPicture::Close, {0.6f, 0}, 0.6f * 0.7071f - 0.14f},
        {UiPicture::Heart, {0, 0}, -0.35f},
        {UiPicture::Play, {0, 0}, -0.389f},  // nearest its slanting edges
        {UiPicture::Pause, {0, 0}, 0.18f},   // between the bars
        {UiPicture::None, {0, 0}, 1},        // no picture: outside everywhere
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PictureDistance(c.picture, c.at), c.distance, 0.02f)
            << static_cast<int>(c.picture) << " at " << c.at.x << ", " << c.at.y;
}

}  // namespace kerbside
