/*
 * Draws one triangle over the window with a fixed vertex shader and the caller's fragment shader.
 * Init comes first, as it stores what Begin needs to build a released program again; a frame then
 * goes through Begin, the caller's uniforms and Draw.
 */
#include "FullWindowPass.h"

#include "GlHeaders.h"
#include "RenderTarget.h"

namespace kerbside {

namespace {

// Corners at (-1,-1), (3,-1) and (-1,3): the triangle's part inside the window is all of it.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

FullWindowPass::~FullWindowPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool FullWindowPass::Init(GlPath path, const char* fragmentBody, std::string& error) {
    path_ = path;
    // Only the pointer is kept, so the text must outlive the pass.
    fragmentBody_ = fragmentBody;
    if (!program_.Build(path_, kVertex, fragmentBody_, error)) return false;
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

bool FullWindowPass::Begin(WindowSize drawable) {
    std::string unused;
    if (!program_.Built() && !program_.Build(path_, kVertex, fragmentBody_, unused)) return false;
    RenderTarget::Unbind();
    glViewport(0, 0, drawable.width, drawable.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    return true;
}

void FullWindowPass::Draw() const {
    // The triangle has no attributes, but a core profile context still refuses to draw without a
    // vertex array bound.
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace kerbside
