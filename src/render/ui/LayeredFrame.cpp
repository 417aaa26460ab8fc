#include "LayeredFrame.h"

#include "UiPainter.h"
#include "render/window/GlHeaders.h"

namespace kerbside {

namespace {

// The UI layer holds colours already weighed by their coverage (drawn over a transparent clear).
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uWorld;
uniform sampler2D uUi;
out vec4 fragColor;
void main() {
    vec4 ui = texture(uUi, vUv);
    fragColor = vec4(texture(uWorld, vUv).rgb * (1.0 - ui.a) + ui.rgb, 1.0);
}
)";

}  // namespace

bool LayeredFrame::Init(GlPath path, std::string& error) { return pass_.Init(path, kFragment, error); }

void LayeredFrame::PaintUi(UiPainter& painter, std::uint64_t contentHash, WindowSize drawable) {
    const bool resized = ui_.Resize(drawable.width, drawable.height, false);
    if (!resized && painted_ == contentHash) return;
    ui_.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    painter.Draw();
    RenderTarget::Unbind();
    painted_ = contentHash;
}

void LayeredFrame::Forget() {
    painted_.reset();
    ui_.Release();
}

void LayeredFrame::Release() {
    Forget();
    pass_.Release();
}

void LayeredFrame::Compose(unsigned worldTexture, WindowSize drawable) {
    if (!pass_.Begin(drawable)) return;
    glUniform1i(pass_.Program().Uniform("uWorld"), 0);
    glUniform1i(pass_.Program().Uniform("uUi"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, ui_.Texture());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, worldTexture);
    // Stretched over the window, the view is smoothed; the UI layer is shown pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    pass_.Draw();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace kerbside
