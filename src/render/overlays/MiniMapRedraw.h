// When the mini-map's picture is drawn again: when the view it shows has moved or turned by a
// pixel or more at the picture's size since it was last drawn (the bus driving), no sooner than
// every few frames, and at the latest after half a second (the traffic moves on it while the bus
// stands). A bus waiting at a stop then costs the map two pictures a second instead of twenty.
#pragma once

#include <optional>

#include "render/scene/CameraView.h"

namespace kerbside {

class MiniMapRedraw {
  public:
    static constexpr int kMostFramesBetween = 30;

    // A frame passed; true when the picture should be drawn in it, at `side` pixels, from `view`,
    // given at least `leastFramesBetween` frames between pictures (the graphics quality's).
    bool Due(const CameraView& view, int side, int leastFramesBetween);
    // The picture was drawn from that view in this frame.
    void Drawn(const CameraView& view);

  private:
    bool MovedAPixel(const CameraView& view, int side) const;

    std::optional<CameraView> drawnFrom_;
    int framesSince_ = 0;
};

}  // namespace kerbside
