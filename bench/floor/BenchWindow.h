// The window the driver measurements draw into: SDL with an OpenGL 3.3 core context, depth and
// stencil, as the game asks for (or, on request, neither).
#pragma once

#include <SDL.h>

#include <cstdio>

struct BenchWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Without a display or such a context, the window is null and the reason printed.
inline BenchWindow OpenBenchWindow(const char* title, int width, int height, bool depth = true) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return {};
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, depth ? 8 : 0);
    BenchWindow opened;
    opened.window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL);
    opened.context = opened.window ? SDL_GL_CreateContext(opened.window) : nullptr;
    if (!opened.context) {
        std::fprintf(stderr, "no OpenGL 3.3 context: %s\n", SDL_GetError());
        if (opened.window) SDL_DestroyWindow(opened.window);
        return {};
    }
    return opened;
}

inline void CloseBenchWindow(BenchWindow& opened) {
    SDL_GL_DeleteContext(opened.context);
    SDL_DestroyWindow(opened.window);
    SDL_Quit();
}
