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
    // How many programs have been built (or tried) so far, by every instance: the driver's
    // compiler is busy while this grows (see ShaderCompilerRelease). Only the GL thread builds.
    static int BuildsInProcess() { return buildsInProcess_; }

  private:
    inline static int buildsInProcess_ = 0;
    unsigned program_ = 0;
};

}  // namespace kerbside
