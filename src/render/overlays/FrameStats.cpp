#include "FrameStats.h"

#include <cmath>
#include <cstdio>

#include "render/ui/UiPainter.h"

namespace kerbside {

void FrameStats::Record(double frameSeconds, double cpuSeconds, int drawCalls) {
    windowSeconds_ += frameSeconds;
    windowCpu_ += cpuSeconds;
    ++windowFrames_;
    drawCalls_ = drawCalls;
    if (windowSeconds_ < 0.5) return;
    fps_ = windowFrames_ / windowSeconds_;
    frameMs_ = 1000 * windowSeconds_ / windowFrames_;
    cpuMs_ = 1000 * windowCpu_ / windowFrames_;
    windowSeconds_ = windowCpu_ = 0;
    windowFrames_ = 0;
}

std::string FrameStats::Summary() const {
    char cpu[32];
    if (std::isnan(cpuMs_))
        std::snprintf(cpu, sizeof cpu, "CPU time n/a");
    else
        std::snprintf(cpu, sizeof cpu, "CPU %.2f ms", cpuMs_);
    char line[128];
    std::snprintf(line, sizeof line, "%.1f fps   %.2f ms/frame   %s   %d draws   3D at %d %%", fps_, frameMs_,
                  cpu, drawCalls_, static_cast<int>(std::lround(worldScale_ * 100)));
    return line;
}

void FrameStats::Draw(UiPainter& painter) const {
    // At the left edge, between the door buttons and the steering controls: clear of the HUD (its
    // instruments at the bottom centre, the clock at the top) and of the banner.
    const Affine2D at = Affine2D::Translation(-painter.Frame().safeHalf.x + 680, 160);
    painter.Shape(at, 1340, 64, {0, 0, 0, 0.6f}, UiShape::Rectangle);
    painter.Text(at, 1320, Summary(), 34, {0.6f, 1, 0.6f, 1}, TextAlign::Left);
}

}  // namespace kerbside
