#include "LayeredFrame.h"

#include "GlHeaders.h"
#include "UiPainter.h"

namespace kerbside {

namespace {

// One triangle over the whole window, its corners from the vertex number: no buffer to keep.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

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

LayeredFrame::~LayeredFrame() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool LayeredFrame::Init(GlPath path, std::string& error) {
    path_ = path;
    if (!BuildProgram(error)) return false;
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

bool LayeredFrame::BuildProgram(std::string& error) {
    return program_.Build(path_, kVertex, kFragment, error);
}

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
    program_.Release();
}

// The program is built again if Release freed it; it built at Init, so it builds now (were it to
// fail, that frame would be left undrawn, the game going on).
void LayeredFrame::Compose(unsigned worldTexture, WindowSize drawable) {
    std::string unused;
    if (!program_.Built()) BuildProgram(unused);
    RenderTarget::Unbind();
    glViewport(0, 0, drawable.width, drawable.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program_.Use();
    glUniform1i(program_.Uniform("uWorld"), 0);
    glUniform1i(program_.Uniform("uUi"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, ui_.Texture());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, worldTexture);
    // Stretched over the window, the view is smoothed; the UI layer is shown pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace kerbside
