#include "RenderWindow.h"

#include <SDL.h>

#include <chrono>

#include "GlHeaders.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kerbside {

namespace {

void RequestContext(GlPath path) {
    if (path == GlPath::Es30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The planar shadows mark each pixel once in the stencil so overlapping casters do not darken twice.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Adaptive vsync skips the wait when a frame is late; not every driver has it.
void EnableVsync() {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// The driver allocates and frees buffer stores of a few hundred kilobytes every frame (the
// instances, the UI's vertices); at the C library's default the heap's top is handed back to the
// system after each free and taken again in the next frame, a tenth of the main thread's time in
// page faults under Mesa's software renderer. Keeping a few megabytes at the top ends that.
void KeepTheHeapTop() {
#if defined(__GLIBC__)
    constexpr int kKeptBytes = 4 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

}  // namespace

std::unique_ptr<RenderWindow> RenderWindow::Open(const std::string& title, WindowSize size, GlPath path,
                                                 bool fullscreen, std::string& error) {
    KeepTheHeapTop();
    RequestContext(path);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create the OpenGL context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    EnableVsync();
    return std::unique_ptr<RenderWindow>(new RenderWindow(window, context, path, fullscreen));
}

RenderWindow::~RenderWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

WindowSize RenderWindow::DrawableSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

WindowSize RenderWindow::LogicalSize() const {
    WindowSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

float RenderWindow::DotsPerInch() const {
    float diagonal = 0, horizontal = 0, vertical = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0 || horizontal <= 0)
        return 0;
    // SDL counts the window's own units; a high-density screen draws more pixels than that.
    return horizontal * PixelDensity();
}

float RenderWindow::PixelDensity() const {
    const WindowSize drawable = DrawableSize(), logical = LogicalSize();
    return logical.width > 0 ? static_cast<float>(drawable.width) / logical.width : 1;
}

// Without a window manager (a bare X server) nobody acts on the fullscreen request, yet SDL reports
// the screen's size from then on, so the frame would be drawn for the screen into the old window.
// The window is therefore moved over the whole screen first, and put back where it was afterwards.
void RenderWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

void RenderWindow::Swap() {
#ifndef __EMSCRIPTEN__
    // A browser presents the frame itself once it returns; there a finish would only stall on the
    // GPU's process.
    glFinish();
#endif
    const auto start = std::chrono::steady_clock::now();
    SDL_GL_SwapWindow(window_);
    lastSwapWait_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string RenderWindow::RendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

std::uint32_t RenderWindow::Id() const { return SDL_GetWindowID(window_); }

}  // namespace kerbside
