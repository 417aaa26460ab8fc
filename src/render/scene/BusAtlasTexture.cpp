/*
 * Paints the atlas in memory, uploads it as a mipmapped texture and hands it to shaders. Init
 * needs a current GL context and comes before Bind. Bind and SetFaces write uniforms into
 * whichever program is in use, so that must be the one passed in.
 */
#include "BusAtlasTexture.h"

#include "render/window/GlHeaders.h"
#include "render/window/ShaderProgram.h"

namespace kerbside {

namespace {

constexpr int kAtlasUnit = 0;

}  // namespace

BusAtlasTexture::~BusAtlasTexture() {
    // The name stays 0 until Init, so an atlas never set up makes no GL call here.
    if (texture_) glDeleteTextures(1, &texture_);
}

void BusAtlasTexture::Init() {
    const AtlasCanvas canvas = BusAtlas::Paint();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, canvas.Width(), canvas.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 canvas.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps filtering at the border from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void BusAtlasTexture::Bind(const ShaderProgram& program) const {
    glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(program.Uniform("uAtlas"), kAtlasUnit);
}

void BusAtlasTexture::SetFaces(const ShaderProgram& program, const AtlasFaces& faces) {
    // Four vectors in the order side, front, back, top, each holding u0, v0, u1, v1.
    const float rects[16] = {faces.side.u0,  faces.side.v0,  faces.side.u1,  faces.side.v1,
                             faces.front.u0, faces.front.v0, faces.front.u1, faces.front.v1,
                             faces.back.u0,  faces.back.v0,  faces.back.u1,  faces.back.v1,
                             faces.top.u0,   faces.top.v0,   faces.top.u1,   faces.top.v1};
    glUniform4fv(program.Uniform("uAtlasFaces"), 4, rects);
    glUniform3f(program.Uniform("uAtlasStyle"), faces.paneMetres, faces.round ? 1.0f : 0.0f,
                faces.glass ? 1.0f : 0.0f);
}

}  // namespace kerbside
