/*
 * Decides whether a frame is drawn, and notes its hash and time if so.
 */
#include "RedrawSkipping.h"

namespace kerbside {

namespace {

constexpr double kIdleRedrawSeconds = 2;

}  // namespace

bool RedrawSkipping::ShouldDraw(std::uint64_t uiContentHash, bool live) {
    const auto now = std::chrono::steady_clock::now();
    const bool stale = std::chrono::duration<double>(now - lastDrawn_).count() > kIdleRedrawSeconds;
    const bool changed = uiContentHash != lastHash_ || live;
    if (!changed && !mustRedraw_ && !stale) return false;
    // Only a drawn frame gets this far, so skipped ones do not put off the redraw due after two
    // seconds.
    lastHash_ = uiContentHash;
    mustRedraw_ = false;
    lastDrawn_ = now;
    return true;
}

}  // namespace kerbside
