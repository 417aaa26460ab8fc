// A frame whose picture would be the same as the one on screen is not drawn again: the UI's
// content hash is unchanged, the 3D scene has nothing moving and nothing asked for a redraw. An
// unchanged screen is still drawn every few seconds, so nothing can stay stale for long.
#pragma once

#include <chrono>
#include <cstdint>

namespace kerbside {

class RedrawSkipping {
  public:
    RedrawSkipping() : lastDrawn_(std::chrono::steady_clock::now()) {}

    // The next frame is drawn whatever it holds (a pointer moved, the window came back).
    void Demand() { mustRedraw_ = true; }
    // Whether this frame is drawn; `live` frames (a moving scene, the frame figures, a screenshot
    // to take) always are. A true answer counts as drawn.
    bool ShouldDraw(std::uint64_t uiContentHash, bool live);

  private:
    bool mustRedraw_ = true;
    std::uint64_t lastHash_ = 0;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace kerbside
