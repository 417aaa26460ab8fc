#include "FrameRateChoice.h"

namespace kerbside {

void FrameRateChoice::Took(double seconds) {
    ++frames_;
    if (seconds > kLateSeconds) ++late_;
    if (seconds < kRoomySeconds) ++roomy_;
    // Waiting for a whole window before a drop would hold a jerky picture for a second; the drop
    // comes as soon as the window has too many late frames.
    if (interval_ == 1 && late_ > kMostLateFrames) {
        interval_ = 2;
    } else if (frames_ < kWindowFrames) {
        return;
    } else if (interval_ == 2 && roomy_ == frames_) {
        interval_ = 1;
    }
    frames_ = late_ = roomy_ = 0;
}

}  // namespace kerbside
