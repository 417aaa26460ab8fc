#include "WorldResolution.h"

#include <algorithm>
#include <cmath>

#include "EnlargingShader.h"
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
// A backdrop is enlarged about three times, so each stair of its outlines would be three window
// pixels tall; drawn a few times a second at a fraction of the window's pixels, a GPU smooths them
// with samples at little cost. Mesa's software renderer leaves its fast paths for any multisampled
// picture (2 samples cost it as much as 4): at 1280x720 the idle menu rose from 3.1 to 4.5 % of a
// core, so a software renderer draws the backdrop without.
constexpr int kBackdropSamples = 4;

int Scaled(int pixels, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
}

constexpr const char* kFilteredFragment = R"(
in vec2 vUv;
uniform sampler2D uWorld;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uWorld, vUv).rgb, 1.0); }
)";

const std::string& EnlargingFragment() {
    static const std::string fragment = std::string(kEnlargingShader) + R"(
in vec2 vUv;
uniform sampler2D uWorld;
out vec4 fragColor;
void main() { fragColor = vec4(Enlarged(uWorld, vUv), 1.0); }
)";
    return fragment;
}

// By the name the driver gives; a browser names none (its own software fallback included).
bool KnownSoftwareRenderer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

// On Mesa's software renderer (1280x720, the view at half size) the enlarging pass cost 14 ms of CPU
// a frame more than one filtered tap, more than the smaller view saves; a GPU's texture units are
// made for such taps. A browser does not say what it draws with, so it keeps to the one tap.
bool EnlargingAffordable() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return !KnownSoftwareRenderer();
#endif
}

}  // namespace

bool WorldResolution::Init(GlPath path, std::string& error) {
    backdropSamples_ = KnownSoftwareRenderer() ? 1 : kBackdropSamples;
    return stretch_.Init(path, EnlargingAffordable() ? EnlargingFragment().c_str() : kFilteredFragment,
                         error);
}

void WorldResolution::ApplySetting(int setting, int quality) {
    if (setting_ == std::pair{setting, quality}) return;
    setting_ = {setting, quality};
    scaling_ = WorldScaling::ForSetting(setting, quality, kAdaptiveByDefault);
}

// Only a scene's own camera (a menu's backdrop) keeps the view below the window's resolution.
bool WorldResolution::Backdrop() const { return ceiling_ < 1; }

float WorldResolution::Scale() const { return std::min(scaling_.Scale(), ceiling_); }

void WorldResolution::SetCeiling(float ceiling) {
    ceiling = std::clamp(ceiling, kLeastCeiling, 1.0f);
    if (ceiling != ceiling_) pictureFor_.reset();
    ceiling_ = ceiling;
}

bool WorldResolution::HasPictureFor(WindowSize drawable) const {
    return pictureFor_ && pictureFor_->width == drawable.width && pictureFor_->height == drawable.height &&
           Scale() < 1;
}

void WorldResolution::ShowLastPicture(WindowSize drawable) {
    scaled_ = true;
    Stretch(drawable);
}

void WorldResolution::KeepPicture(WindowSize drawable) {
    if (!scaled_) return;
    pictureFor_ = drawable;
    target_.Resolve();
    RenderTarget::Unbind();
}

WindowSize WorldResolution::BeginWorld(WindowSize drawable) {
    scaling_.SetDrawable(drawable.width, drawable.height);
    const float scale = Scale();
    scaled_ = scale < 1;
    pictureFor_.reset();
    if (!scaled_) {
        // At full size the picture and the stretch are not needed: freed until the scale drops.
        target_.Release();
        stretch_.Release();
        RenderTarget::Unbind();
        glViewport(0, 0, drawable.width, drawable.height);
        return drawable;
    }
    const WindowSize world{Scaled(drawable.width, scale), Scaled(drawable.height, scale)};
    target_.Resize(world.width, world.height, true, Backdrop() ? backdropSamples_ : 1);
    target_.Bind();
    return world;
}

// Drawn as a textured triangle rather than with glBlitFramebuffer: Mesa's software renderer
// blits through a general path that cost more than drawing the scaled 3D view itself, and a blit
// can only filter, where the pass may also sharpen and smooth edges (EnlargingShader.h).
void WorldResolution::FinishWorld(WindowSize drawable) {
    if (!scaled_) return;
    target_.Resolve();
    Stretch(drawable);
}

void WorldResolution::Stretch(WindowSize drawable) {
    pictureFor_ = drawable;
    target_.SetSmooth(true);
    if (!stretch_.Begin(drawable)) return;
    glUniform1i(stretch_.Program().Uniform("uWorld"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.Texture());
    stretch_.Draw();
}

bool WorldResolution::FrameEnded() {
    const auto now = std::chrono::steady_clock::now();
    const float before = Scale();
    if (lastEnded_ != std::chrono::steady_clock::time_point{})
        scaling_.FrameEnded(std::chrono::duration<double>(now - lastEnded_).count());
    lastEnded_ = now;
    return Scale() != before;
}

}  // namespace kerbside
