// The memory floor of an OpenGL window on this machine: an SDL window with an OpenGL 3.3 core context
// at 1280x720 that draws one triangle for 30 frames and prints its peak resident memory. The window
// benchmark sets the game's peak memory beside it: what any OpenGL program pays for the driver
// (with Mesa's llvmpipe, its LLVM library's pages) is not the game's.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "BenchWindow.h"

namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

void PrintPeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM", 0) == 0) std::puts(line.c_str());
}

}  // namespace

int main() {
    BenchWindow opened = OpenBenchWindow("floor", 1280, 720);
    if (!opened.context) return 1;
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER,
                                    "#version 330 core\nlayout(location = 0) in vec2 p;\n"
                                    "void main() { gl_Position = vec4(p, 0, 1); }"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER,
                                    "#version 330 core\nout vec4 color;\n"
                                    "void main() { color = vec4(1, 0, 0, 1); }"));
    glLinkProgram(program);
    GLuint vertexArray = 0, buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    const float triangle[] = {-1, -1, 1, -1, 0, 1};
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (int frame = 0; frame < 30; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(opened.window);
    }
    PrintPeakMemory();
    CloseBenchWindow(opened);
    return 0;
}
