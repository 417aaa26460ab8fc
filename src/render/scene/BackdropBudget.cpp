#include "BackdropBudget.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"

namespace kerbside {

namespace {

constexpr float kLeastFramesPerSecond = 1;

}  // namespace

BackdropBudget BackdropBudget::For(const Camera& camera, WindowSize drawable) {
    const double pixels = static_cast<double>(std::max(drawable.width, 1)) * std::max(drawable.height, 1);
    if (camera.pixelBudget <= 0 || pixels <= camera.pixelBudget)
        return {camera.framesPerSecond, camera.resolutionScale};
    // The pass that lays the UI over each picture covers the whole window, so only fewer pictures
    // keep its cost a second; the view shrinks too, to keep its own pixels a picture. Below one
    // picture a second the backdrop would stand still more than it moves, so a very large window
    // pays for that one.
    const double share = camera.pixelBudget / pixels;
    const float rate = std::max(static_cast<float>(camera.framesPerSecond * share),
                                std::min(camera.framesPerSecond, kLeastFramesPerSecond));
    return {rate, static_cast<float>(camera.resolutionScale * std::sqrt(share))};
}

}  // namespace kerbside
