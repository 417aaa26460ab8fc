/*
 * Compares each frame with the last one drawn; a skipped frame stores nothing, so changes and
 * elapsed time are measured from that drawing.
 */
#include "RedrawSkipping.h"

namespace kerbside {

namespace {

constexpr double kIdleRedrawSeconds = 2;

}  // namespace

bool RedrawSkipping::ShouldDraw(std::uint64_t uiContentHash, bool live, double slowSceneSeconds) {
    const auto now = std::chrono::steady_clock::now();
    const double since = std::chrono::duration<double>(now - lastDrawn_).count();
    // With slowSceneSeconds 0.1 an unchanged frame is redrawn after 0.1 s; with 0, after 2 s.
    const bool stale = since > kIdleRedrawSeconds || (slowSceneSeconds > 0 && since >= slowSceneSeconds);
    const bool changed = uiContentHash != lastHash_ || live;
    if (!changed && !mustRedraw_ && !stale) return false;
    lastHash_ = uiContentHash;
    mustRedraw_ = false;
    lastDrawn_ = now;
    return true;
}

}  // namespace kerbside
