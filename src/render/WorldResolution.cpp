/*
 * Draws the world at a fraction of the window's size and stretches the result over the window.
 * BeginWorld chooses the destination and returns the size to draw at; afterwards FinishWorld
 * copies the picture to the window, or KeepPicture only marks it as reusable. Both do nothing when
 * the world went straight to the window at full scale.
 */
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
// Below this a backdrop's buildings blur into blocks of colour.
constexpr float kLeastCeiling = 0.25f;

int Scaled(int pixels, float scale) {
    // The floor of 1 keeps a tiny window from giving an empty target: 1 pixel at 0.25 rounds to 0.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
}

}  // namespace

void WorldResolution::ApplySetting(int setting) {
    if (setting_ == setting) return;
    setting_ = setting;
    scaling_ = WorldScaling::ForSetting(setting, kAdaptiveByDefault);
}

float WorldResolution::Scale() const { return std::min(scaling_.Scale(), ceiling_); }

void WorldResolution::SetCeiling(float ceiling) {
    ceiling = std::clamp(ceiling, kLeastCeiling, 1.0f);
    // A picture made under another ceiling has the wrong resolution, so it is not reused.
    if (ceiling != ceiling_) pictureFor_.reset();
    ceiling_ = ceiling;
}

bool WorldResolution::HasPictureFor(WindowSize drawable) const {
    return pictureFor_ && pictureFor_->width == drawable.width && pictureFor_->height == drawable.height &&
           Scale() < 1;
}

void WorldResolution::ShowLastPicture(WindowSize drawable) {
    // FinishWorld returns early unless this is set.
    scaled_ = true;
    FinishWorld(drawable);
}

void WorldResolution::KeepPicture(WindowSize drawable) {
    if (!scaled_) return;
    pictureFor_ = drawable;
    RenderTarget::Unbind();
}

WindowSize WorldResolution::BeginWorld(WindowSize drawable) {
    const float scale = Scale();
    scaled_ = scale < 1;
    pictureFor_.reset();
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
    pictureFor_ = drawable;
    target_.BlitToWindow(drawable.width, drawable.height);
    glViewport(0, 0, drawable.width, drawable.height);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool WorldResolution::FrameEnded() {
    const auto now = std::chrono::steady_clock::now();
    const float before = Scale();
    // The first call has no earlier frame to measure from, so it only records the time.
    if (lastEnded_ != std::chrono::steady_clock::time_point{})
        scaling_.FrameEnded(std::chrono::duration<double>(now - lastEnded_).count());
    lastEnded_ = now;
    return Scale() != before;
}

}  // namespace kerbside
