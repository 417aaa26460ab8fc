/*
 * Works out where the streaks are from the elapsed clock alone, with no stored particles: a
 * streak's index is hashed into its speed, starting height and column, and the clock slides it
 * down and wraps it round.
 */
#include "RainOverlay.h"

#include <cmath>

#include "render/ui/UiPainter.h"

namespace kerbside {

namespace {

constexpr int kMostStreaks = 260;
constexpr float kLength = 70, kWidth = 3;
constexpr float kSlantDegrees = 12;                // a little wind
constexpr float kSlowest = 1800, kFastest = 2800;  // canvas units a second
constexpr Color kStreak{0.78f, 0.83f, 0.92f, 0.3f};

// A fixed spread of 0 to 1 for streak `i` and draw `k`, the same every frame.
float Spread(int i, int k) {
    const float v =
        std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(k) * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

}  // namespace

void RainOverlay::Draw(UiPainter& painter, Point2 e, float strength) const {
    const int streaks = static_cast<int>(static_cast<float>(kMostStreaks) * strength);
    const float height = 2 * e.y + kLength, slant = std::tan(kSlantDegrees * 3.14159265f / 180);
    for (int i = 0; i < streaks; ++i) {
        const float speed = kSlowest + (kFastest - kSlowest) * Spread(i, 1);
        const double fallen = clock_ * speed + Spread(i, 2) * height;
        // Wraps half a length beyond either edge, so the jump back to the top happens out of view.
        const auto y = static_cast<float>(e.y + kLength / 2 - std::fmod(fallen, static_cast<double>(height)));
        // The drift has the same slope as the streak's tilt, so it slides along its own length.
        const float x = -e.x + Spread(i, 3) * 2 * e.x + (y - e.y) * slant;
        painter.Shape(Affine2D::Compose(x, y, 90 - kSlantDegrees, 1, 1), kLength, kWidth, kStreak,
                      UiShape::Rectangle);
    }
}

}  // namespace kerbside
