// An offscreen picture that OpenGL draws into and the UI then shows as an image (the mini-map,
// redrawn a few times a second instead of every frame), or that is stretched over the window (the
// 3D view drawn below the window's resolution, see WorldResolution).
#pragma once

namespace kerbside {

class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes (or remakes, on a new size) the colour texture with its depth and stencil (unless a flat
    // picture such as the UI's needs none); true when the old content is gone. With `samples` above
    // one it is drawn multisampled, into buffers of its own that Resolve brings into the texture;
    // a driver that cannot gets a plain picture.
    bool Resize(int width, int height, bool withDepth = true, int samples = 1);
    // After drawing a multisampled picture, before showing it: its samples averaged into the texture.
    void Resolve() const;
    // Frees the picture and its buffers (a screen that no longer shows it), until Resize makes them again.
    void Release();
    // Draws into the target from here on; Unbind returns to the window.
    void Bind() const;
    static void Unbind();
    // Sampled smoothly (linear) or exactly (nearest, the default: pictures shown at their own size).
    void SetSmooth(bool smooth);
    unsigned Texture() const { return texture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    // False when the driver cannot draw into a picture of that layout.
    bool Make(int width, int height, bool withDepth, int internalFormat, unsigned format);
    // False when the driver cannot multisample a picture of that size.
    bool MakeMultisampled(int samples);
    void ReleaseMultisampled();
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    unsigned depthStencil_ = 0;
    unsigned multisampled_ = 0;  // the framebuffer drawn into when multisampled
    unsigned sampledColour_ = 0;
    unsigned sampledDepth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 1;
    bool smooth_ = false;
};

}  // namespace kerbside
