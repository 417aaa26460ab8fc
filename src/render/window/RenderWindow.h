// The game's window and its OpenGL context: resizable, high-DPI aware (the viewport uses the
// drawable size, not the window size), fullscreen on request, vsync with adaptive vsync preferred.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "GlPath.h"

struct SDL_Window;

namespace kerbside {

struct WindowSize {
    int width = 0;
    int height = 0;
};

class RenderWindow {
  public:
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // SDL's video must be initialised. Empty with `error` set when no window or context can be made.
    static std::unique_ptr<RenderWindow> Open(const std::string& title, WindowSize size, GlPath path,
                                              bool fullscreen, std::string& error);

    WindowSize DrawableSize() const;
    WindowSize LogicalSize() const;
    // Drawable pixels per window pixel: more than 1 on a high-density screen.
    float PixelDensity() const;
    // Drawable pixels per inch on the window's display, as the display reports it; 0 when unknown.
    float DotsPerInch() const;
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen_; }
    // Shows the frame drawn. On the desktop its drawing is finished first, so that what the swap
    // itself takes is the wait for the screen (vsync), apart from the frame's work.
    void Swap();
    // The last swap's wait for the screen, in seconds.
    double LastSwapWait() const { return lastSwapWait_; }
    GlPath Path() const { return path_; }
    std::string RendererName() const;
    std::uint32_t Id() const;

  private:
    RenderWindow(SDL_Window* window, void* context, GlPath path, bool fullscreen)
        : window_(window), context_(context), path_(path), fullscreen_(fullscreen) {}
    SDL_Window* window_;
    void* context_;
    GlPath path_;
    bool fullscreen_ = false;
    double lastSwapWait_ = 0;
    struct {
        int x = 0, y = 0, w = 1280, h = 720;
    } windowed_;  // where the window was before going fullscreen
};

}  // namespace kerbside
