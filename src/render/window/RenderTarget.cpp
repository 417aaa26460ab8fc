#include "RenderTarget.h"

#include <cstring>

#include "GlHeaders.h"

namespace kerbside {

namespace {

struct PixelLayout {
    GLint internalFormat;
    GLenum format;
};

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* extension =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension && std::strcmp(extension, name) == 0) return true;
    }
    return false;
}

// Pictures are described in the window's own byte order where the API offers it (ES only through
// an extension). Mesa stores the sized GL_RGBA8 as RGBA whatever that order; the unsized GL_RGBA would
// be stored as given, which opens its software renderer's fast 8-bit path to a window without a
// depth buffer, a path that swaps red and blue in Mesa 22.3 (bench/README.md), so it stays sized.
PixelLayout WindowLikeLayout() {
    static const PixelLayout layout = [] {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const bool es = version && std::strncmp(version, "OpenGL ES", 9) == 0;
        if (!es) return PixelLayout{GL_RGBA8, GL_BGRA};
        if (HasExtension("GL_EXT_texture_format_BGRA8888")) return PixelLayout{GL_BGRA, GL_BGRA};
        return PixelLayout{GL_RGBA8, GL_RGBA};
    }();
    return layout;
}

}  // namespace

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    ReleaseMultisampled();
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    framebuffer_ = texture_ = depthStencil_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::Resize(int width, int height, bool withDepth, int samples) {
    if (width == width_ && height == height_ && samples == samples_ && framebuffer_) return false;
    samples_ = samples;
    // Samples resolve only into a texture of their own layout, the sized one every driver
    // multisamples; a driver that cannot draw into the window's layout gets that one too.
    const bool windowLike = samples <= 1 && Make(width, height, withDepth, WindowLikeLayout().internalFormat,
                                                 WindowLikeLayout().format);
    if (!windowLike) Make(width, height, withDepth, GL_RGBA8, GL_RGBA);
    if (samples > 1 && !MakeMultisampled(samples)) ReleaseMultisampled();
    return true;
}

void RenderTarget::ReleaseMultisampled() {
    if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
    if (sampledColour_) glDeleteRenderbuffers(1, &sampledColour_);
    if (sampledDepth_) glDeleteRenderbuffers(1, &sampledDepth_);
    multisampled_ = sampledColour_ = sampledDepth_ = 0;
}

// The samples are kept in renderbuffers (a multisampled texture is not in OpenGL ES 3.0) in the
// sized layout every driver multisamples.
bool RenderTarget::MakeMultisampled(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    if (most < 2) return false;
    samples = samples < most ? samples : most;
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glGenRenderbuffers(1, &sampledColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledColour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColour_);
    glGenRenderbuffers(1, &sampledDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sampledDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void RenderTarget::Resolve() const {
    if (!multisampled_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool RenderTarget::Make(int width, int height, bool withDepth, int internalFormat, unsigned format) {
    Release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    // Shown at its own pixel size: nearest sampling is exact, and a software renderer samples it
    // several times faster than a linearly filtered one.
    SetSmooth(smooth_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depthStencil_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_ : framebuffer_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void RenderTarget::SetSmooth(bool smooth) {
    smooth_ = smooth;
    if (!texture_) return;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace kerbside
