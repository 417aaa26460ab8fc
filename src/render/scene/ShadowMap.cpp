#include "ShadowMap.h"

#include "render/window/GlHeaders.h"
#include "render/window/ShaderProgram.h"

namespace kerbside {

namespace {

constexpr int kShadowUnit = 1;  // the atlas has unit 0
// The sun's eye stands this far back along its rays from the bus, and sees this far past it: the
// tallest caster near the bus and the ground under it both fit.
constexpr float kSunDistance = 60;
constexpr float kSunDepth = 120;

}  // namespace

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowMap::Init(int side) {
    side_ = side;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear comparison: each tap is already the blend of four texels' answers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (complete) return true;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
    return false;
}

Matrix4 ShadowMap::LightMatrix(Vector3 centre, Vector3 towardSun) {
    const Vector3 back = towardSun.Normalized();
    // Any up that is not the sun's own direction; the sun is never straight overhead along z.
    const Vector3 right = Vector3::Cross(Vector3{0, 0, 1}, back).Normalized();
    const Vector3 up = Vector3::Cross(back, right);
    const Vector3 eye = centre + back * kSunDistance;
    return Matrix4::Orthographic(-kReach, kReach, -kReach, kReach, 0, kSunDepth) *
           Matrix4::ViewAlong(eye, right, up, back);
}

void ShadowMap::Begin(Vector3 centre, Vector3 towardSun) {
    lightViewProjection_ = LightMatrix(centre, towardSun);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, side_, side_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::End() const {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
}

Matrix4 ShadowMap::TextureMatrix() const {
    Matrix4 half;
    for (int axis = 0; axis < 3; ++axis) {
        half.At(axis, axis) = 0.5f;
        half.At(axis, 3) = 0.5f;
    }
    return half * lightViewProjection_;
}

void ShadowMap::Bind(const ShaderProgram& program) const {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(program.Uniform("uShadowMap"), kShadowUnit);
    glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE, TextureMatrix().m.data());
}

}  // namespace kerbside
