#include "BackdropBudget.h"

#include <algorithm>

#include "engine/Camera.h"

namespace kerbside {

namespace {

constexpr float kLeastFramesPerSecond = 1;

}  // namespace

BackdropBudget BackdropBudget::For(const Camera& camera, WindowSize drawable) {
    const double pixels = static_cast<double>(std::max(drawable.width, 1)) * std::max(drawable.height, 1);
    if (camera.pixelBudget <= 0 || pixels <= camera.pixelBudget)
        return {camera.framesPerSecond, camera.resolutionScale};
    // The pass that lays the UI over each picture covers the whole window, and the view grows with
    // it, so only fewer pictures keep their cost a second. Below one picture a second the backdrop
    // would stand still more than it moves, so a very large window pays for that one.
    const double share = camera.pixelBudget / pixels;
    const float rate = std::max(static_cast<float>(camera.framesPerSecond * share),
                                std::min(camera.framesPerSecond, kLeastFramesPerSecond));
    return {rate, camera.resolutionScale};
}

}  // namespace kerbside
