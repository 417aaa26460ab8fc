#include "BackdropBudget.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"

namespace kerbside {

BackdropBudget BackdropBudget::For(const Camera& camera, WindowSize drawable) {
    const double pixels = static_cast<double>(std::max(drawable.width, 1)) * std::max(drawable.height, 1);
    if (camera.pixelBudget <= 0 || pixels <= camera.pixelBudget)
        return {camera.framesPerSecond, camera.resolutionScale};
    // Fewer pictures and fewer pixels in each share the saving: a smaller view alone saves little
    // (the pass over the window stays), fewer pictures alone would leave the street jerky.
    const double share = camera.pixelBudget / pixels;
    const auto shrunk = static_cast<float>(std::sqrt(share));
    return {camera.framesPerSecond * shrunk, camera.resolutionScale * shrunk};
}

}  // namespace kerbside
