/*
 * Decides when the mini-map is redrawn, by counting frames and comparing the view with the last
 * one drawn; Due is asked once a frame, and Drawn follows a redraw.
 */
#include "MiniMapRedraw.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

bool MiniMapRedraw::Due(const CameraView& view, int side, int leastFramesBetween) {
    ++framesSince_;
    if (!drawnFrom_) return true;
    if (framesSince_ < leastFramesBetween) return false;
    return framesSince_ >= kMostFramesBetween || MovedAPixel(view, side);
}

void MiniMapRedraw::Drawn(const CameraView& view) {
    drawnFrom_ = view;
    framesSince_ = 0;
}

bool MiniMapRedraw::MovedAPixel(const CameraView& view, int side) const {
    // Due has checked that a view was recorded, so the optional holds one.
    const CameraView& was = *drawnFrom_;
    const float halfHeight = std::max(view.orthographicHalfHeight, 1e-3f);
    if (std::abs(halfHeight - was.orthographicHalfHeight) > 1e-4f * halfHeight) return true;
    const float metresPerPixel = 2 * halfHeight / static_cast<float>(std::max(side, 1));
    const Vector3 moved = view.position - was.position;
    if (std::hypot(moved.x, moved.z) >= metresPerPixel) return true;
    // A turn moves the picture's corners most: half a diagonal, in pixels, times the angle.
    const Quaternion& a = view.rotation;
    const Quaternion& b = was.rotation;
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from making acos return NaN.
    const float dot = std::min(1.0f, std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w));
    const float turned = 2 * std::acos(dot);
    const float cornerPixels = static_cast<float>(side) * 0.7071f;
    return turned * cornerPixels >= 1;
}

}  // namespace kerbside
