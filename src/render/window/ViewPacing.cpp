#include "ViewPacing.h"

namespace kerbside {

namespace {

ViewPacing::Clock::duration Period(float framesPerSecond) {
    return std::chrono::duration_cast<ViewPacing::Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
}

}  // namespace

bool ViewPacing::Due(Clock::time_point now, float framesPerSecond) const {
    return framesPerSecond <= 0 || now >= next_;
}

void ViewPacing::Drawn(Clock::time_point now, float framesPerSecond) {
    if (framesPerSecond <= 0) {
        next_ = {};
        return;
    }
    const Clock::duration period = Period(framesPerSecond);
    // Counting from when the picture was due, not when it came, keeps the average rate when the
    // screen's frames do not divide the period; a picture far behind starts the count afresh.
    next_ = next_ + period > now ? next_ + period : now + period;
}

}  // namespace kerbside
