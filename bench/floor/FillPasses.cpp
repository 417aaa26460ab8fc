// What one full-window pass costs the driver, for choosing how the 3D view drawn below the
// window's resolution is brought into the window: a flat fill, the stretch of a half- or
// three-quarter-size picture sampled smoothly, exactly or by texelFetch, glBlitFramebuffer, and the
// pass that lays a UI layer over the view. Each case is drawn and swapped 60 times in a row, five
// rounds, and the least CPU time a frame over all threads is printed (the machine is shared).
// --window-without-depth opens the window without depth and stencil and stores the pictures BGRA
// (an unsized format): the conditions under which Mesa's software renderer copies a texture over a
// rectangle through its fast 8-bit path. Since that path has been seen to swap red and blue, the run
// ends with a check of the colours an exact stretch of a red picture leaves in each 64x64 tile, drawn
// as the game's four-corner strip and as a rectangle of six vertices.
// Usage: kerbside_fill_passes [WxH] [--window-without-depth]   (under Xvfb, pinned, e.g. taskset -c 0,1)
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BenchWindow.h"

namespace {

GLuint Compile(GLenum kind, const std::string& body) {
    const std::string source = "#version 330 core\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint Program(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    return program;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

constexpr const char* kWindowQuad = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";
// The same rectangle as two separate triangles (six vertices): llvmpipe recognises a pair of
// triangles that make an axis-aligned rectangle only in a triangle list, and copies a texture over
// such a rectangle in one piece on its fast path.
constexpr const char* kWindowRectangle = R"(
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
void main() {
    vUv = kCorners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr const char* kFlat = "out vec4 o; void main() { o = vec4(0.2, 0.3, 0.4, 1.0); }";
constexpr const char* kSampled =
    "in vec2 vUv; uniform sampler2D t; out vec4 o; void main() { o = vec4(texture(t, vUv).rgb, 1.0); }";
constexpr const char* kFetched =
    "uniform sampler2D t; out vec4 o;"
    "void main() { o = vec4(texelFetch(t, ivec2(gl_FragCoord.xy * 0.5), 0).rgb, 1.0); }";
constexpr const char* kLayered =
    "in vec2 vUv; uniform sampler2D t; uniform sampler2D u; out vec4 o;"
    "void main() { vec4 ui = texture(u, vUv); o = vec4(texture(t, vUv).rgb * (1.0 - ui.a) + ui.rgb, 1.0); }";

struct Picture {
    GLuint framebuffer = 0, texture = 0;
    int width = 0, height = 0;
};

// A picture given in the window's byte order, as the game's offscreen pictures are, filled with
// bands. Mesa stores GL_RGBA8 as RGBA whatever the data's order, the unsized GL_RGBA as given.
Picture MakePicture(int width, int height, GLint internalFormat) {
    Picture picture{0, 0, width, height};
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &picture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
    glEnable(GL_SCISSOR_TEST);
    for (int band = 0; band < 16; ++band) {
        glScissor(band * width / 16, 0, width / 16 + 1, height);
        glClearColor(static_cast<float>(band) / 16, 1 - static_cast<float>(band) / 16, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

void Filter(const Picture& picture, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// How many of the window's 64x64 tiles an exact stretch of a pure red picture leaves more blue than
// red, of how many: a sound driver leaves none.
std::pair<int, int> SwappedTiles(const Picture& picture, const std::function<void()>& stretch, int width,
                                 int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    stretch();
    glFinish();
    int swapped = 0, tiles = 0;
    for (int y = 32; y < height; y += 64)
        for (int x = 32; x < width; x += 64) {
            unsigned char pixel[4] = {};
            glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            ++tiles;
            if (pixel[2] > pixel[0]) ++swapped;
        }
    return {swapped, tiles};
}

struct Case {
    std::string name;
    std::function<void()> draw;
    double leastCpuMs = 1e9;
};

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    bool windowDepth = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window-without-depth") {
            windowDepth = false;
        } else if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "usage: kerbside_fill_passes [WxH] [--window-without-depth]\n");
            return 2;
        }
    }
    BenchWindow opened = OpenBenchWindow("fill passes", width, height, windowDepth);
    if (!opened.context) return 1;
    SDL_GL_SetSwapInterval(0);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    const GLint stored = windowDepth ? GL_RGBA8 : GL_RGBA;
    const Picture half = MakePicture(width / 2, height / 2, stored);
    const Picture threeQuarters = MakePicture(width * 3 / 4, height * 3 / 4, stored);
    const Picture full = MakePicture(width, height, stored);
    const GLuint flat = Program(kWindowQuad, kFlat), sampled = Program(kWindowQuad, kSampled),
                 fetched = Program(kWindowQuad, kFetched), layered = Program(kWindowQuad, kLayered),
                 sampledRectangle = Program(kWindowRectangle, kSampled);
    glUseProgram(layered);
    glUniform1i(glGetUniformLocation(layered, "u"), 1);
    const auto cover = [&](GLuint program, const Picture* picture, GLenum mode, GLsizei vertices) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glUseProgram(program);
        if (picture) glBindTexture(GL_TEXTURE_2D, picture->texture);
        glDrawArrays(mode, 0, vertices);
    };
    const auto quad = [&](GLuint program, const Picture* picture) {
        cover(program, picture, GL_TRIANGLE_STRIP, 4);
    };
    const auto stretch = [&](const Picture& picture, GLint filter) {
        Filter(picture, filter);
        quad(sampled, &picture);
    };
    const auto stretchRectangle = [&](const Picture& picture) {
        Filter(picture, GL_NEAREST);
        cover(sampledRectangle, &picture, GL_TRIANGLES, 6);
    };
    const auto blit = [&](const Picture& picture, GLenum filter) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          filter);
    };
    const auto layer = [&](GLint viewFilter) {
        Filter(half, viewFilter);
        Filter(full, GL_NEAREST);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, full.texture);
        glActiveTexture(GL_TEXTURE0);
        quad(layered, &half);
    };
    std::vector<Case> cases = {
        {windowDepth ? "clear (colour, depth, stencil)" : "clear (colour)",
         [&] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); }},
        {"flat colour over the window", [&] { quad(flat, nullptr); }},
        {"50 % stretched, smooth (linear)", [&] { stretch(half, GL_LINEAR); }},
        {"50 % stretched, exact (nearest)", [&] { stretch(half, GL_NEAREST); }},
        {"50 % stretched by texelFetch", [&] { quad(fetched, &half); }},
        {"75 % stretched, smooth", [&] { stretch(threeQuarters, GL_LINEAR); }},
        {"75 % stretched, exact", [&] { stretch(threeQuarters, GL_NEAREST); }},
        {"100 % copied (nearest)", [&] { stretch(full, GL_NEAREST); }},
        {"50 % exact, a rectangle of six vertices", [&] { stretchRectangle(half); }},
        {"100 % copied, a rectangle of six vertices", [&] { stretchRectangle(full); }},
        {"50 % by glBlitFramebuffer, linear", [&] { blit(half, GL_LINEAR); }},
        {"50 % by glBlitFramebuffer, nearest", [&] { blit(half, GL_NEAREST); }},
        {"50 % smooth with a UI layer over it", [&] { layer(GL_LINEAR); }},
        {"50 % exact with a UI layer over it", [&] { layer(GL_NEAREST); }},
    };
    constexpr int kRounds = 5, kFrames = 60;
    for (int round = 0; round < kRounds; ++round)
        for (Case& c : cases) {
            for (int i = 0; i < 10; ++i) {
                c.draw();
                SDL_GL_SwapWindow(opened.window);
            }
            glFinish();
            const double before = CpuSeconds();
            for (int i = 0; i < kFrames; ++i) {
                c.draw();
                SDL_GL_SwapWindow(opened.window);
            }
            glFinish();
            c.leastCpuMs = std::min(c.leastCpuMs, (CpuSeconds() - before) * 1000 / kFrames);
        }
    std::printf(
        "%dx%d, window %s, CPU ms a frame over all threads, the swap included (least of %d rounds):\n", width,
        height, windowDepth ? "with depth and stencil" : "without depth", kRounds);
    for (const Case& c : cases) std::printf("  %-40s %6.2f\n", c.name.c_str(), c.leastCpuMs);
    const auto [swapped, tiles] = SwappedTiles(
        half, [&] { stretch(half, GL_NEAREST); }, width, height);
    std::printf("50 %% of pure red stretched exactly: red and blue swapped in %d of %d tiles\n", swapped,
                tiles);
    const auto [swappedInOne, tilesInOne] = SwappedTiles(
        half, [&] { stretchRectangle(half); }, width, height);
    std::printf("the same as a rectangle of six vertices: swapped in %d of %d tiles\n", swappedInOne,
                tilesInOne);
    CloseBenchWindow(opened);
    return 0;
}
