#include "StatsOverlay.h"

#include <cmath>
#include <ctime>

namespace kerbside {

namespace {

// NaN where the process's CPU time cannot be read (a browser has no such clock).
double ProcessCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return std::nan("");
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

StatsOverlay::StatsOverlay()
    : lastFrameEnd_(std::chrono::steady_clock::now()), lastCpu_(ProcessCpuSeconds()) {}

void StatsOverlay::Draw(UiPainter& painter) const {
    if (shown_) stats_.Draw(painter);
}

void StatsOverlay::FrameShown(int drawCalls, float worldScale) {
    const double cpu = ProcessCpuSeconds();
    const auto end = std::chrono::steady_clock::now();
    stats_.Record(std::chrono::duration<double>(end - lastFrameEnd_).count(), cpu - lastCpu_, drawCalls);
    stats_.SetWorldScale(worldScale);
    lastFrameEnd_ = end;
    lastCpu_ = cpu;
}

}  // namespace kerbside
