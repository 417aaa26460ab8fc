#include "WorldResolution.h"

#include <algorithm>
#include <cmath>

#include "GlHeaders.h"

namespace kerbside {

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kAdaptiveByDefault = true;
#else
constexpr bool kAdaptiveByDefault = false;
#endif

int Scaled(int pixels, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
}

}  // namespace

void WorldResolution::ApplySetting(int setting) {
    if (setting_ == setting) return;
    setting_ = setting;
    scaling_ = WorldScaling::ForSetting(setting, kAdaptiveByDefault);
}

WindowSize WorldResolution::BeginWorld(WindowSize drawable) {
    const float scale = scaling_.Scale();
    scaled_ = scale < 1;
    if (!scaled_) {
        RenderTarget::Unbind();
        glViewport(0, 0, drawable.width, drawable.height);
        return drawable;
    }
    const WindowSize world{Scaled(drawable.width, scale), Scaled(drawable.height, scale)};
    target_.Resize(world.width, world.height);
    target_.Bind();
    return world;
}

void WorldResolution::FinishWorld(WindowSize drawable) {
    if (!scaled_) return;
    target_.BlitToWindow(drawable.width, drawable.height);
    glViewport(0, 0, drawable.width, drawable.height);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool WorldResolution::FrameEnded() {
    const auto now = std::chrono::steady_clock::now();
    const float before = scaling_.Scale();
    if (lastEnded_ != std::chrono::steady_clock::time_point{})
        scaling_.FrameEnded(std::chrono::duration<double>(now - lastEnded_).count());
    lastEnded_ = now;
    return scaling_.Scale() != before;
}

}  // namespace kerbside
