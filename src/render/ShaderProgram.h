// A linked GLSL program built from one vertex and one fragment body, each prefixed with the
// preamble of the GL path, so the desktop and ES paths run the very same shader code.
#pragma once

#include <string>

#include "GlPath.h"

namespace kerbside {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with `error` holding the compiler's or linker's log.
    bool Build(GlPath path, const char* vertexBody, const char* fragmentBody, std::string& error);
    // Frees the program (and the driver's compiled forms of it) until it is built again.
    void Release();
    bool Built() const { return program_ != 0; }
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return program_; }

  private:
    unsigned program_ = 0;
};

}  // namespace kerbside
