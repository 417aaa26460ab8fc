/*
 * Compiles the vertex body, then the fragment body, and links them, stopping at the first failure
 * with the driver's log in `error`. Building, using and freeing all need a current GL context, so
 * a built program must be released before its context goes. A failed link releases the program, so
 * Built() stays false.
 */
#include "ShaderProgram.h"

#include <vector>

#include "GlHeaders.h"

namespace kerbside {

namespace {

GLuint Compile(GLenum stage, GlPath path, const char* body, std::string& error) {
    const char* sources[2] = {ShaderPreamble(path), body};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so a driver reporting a log length of 0 still yields a valid empty
    // string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release() {
    if (program_) glDeleteProgram(program_);
    // Zero makes a second Release, such as the destructor's, do nothing.
    program_ = 0;
}

bool ShaderProgram::Build(GlPath path, const char* vertexBody, const char* fragmentBody, std::string& error) {
    ++buildsInProcess_;
    GLuint vertex = Compile(GL_VERTEX_SHADER, path, vertexBody, error);
    if (!vertex) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, path, fragmentBody, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Still attached, the shaders are only marked here; GL frees them with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    Release();
    return false;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

// -1 for a name the linked program does not use; glUniform calls ignore that location.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace kerbside
