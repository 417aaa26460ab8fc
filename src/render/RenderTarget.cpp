/*
 * Owns an offscreen colour texture, with an optional depth and stencil buffer, and the framebuffer
 * that joins them. Resize makes the storage and has to come before Bind. The GL objects are freed
 * by Release, so the context must still be current when a target is destroyed.
 */
#include "RenderTarget.h"

#include "GlHeaders.h"

namespace kerbside {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    // Zeroed so a second Release deletes nothing, and so Resize builds again even at the old size.
    framebuffer_ = texture_ = depthStencil_ = 0;
}

bool RenderTarget::Resize(int width, int height, bool withDepth) {
    // False means the old picture is still there; true means new storage whose contents are
    // undefined until drawn. A change of withDepth alone does not rebuild.
    if (width == width_ && height == height_ && framebuffer_) return false;
    Release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Shown at its own pixel size: nearest sampling is exact, and a software renderer samples it
    // several times faster than a linearly filtered one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is set to the target's size, and Unbind does not put it back: whoever draws to
    // the window next must set its own.
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void RenderTarget::BlitToWindow(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied, as GL allows linear filtering in a blit for colour alone; the filter
    // matters when the sizes differ.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kerbside
