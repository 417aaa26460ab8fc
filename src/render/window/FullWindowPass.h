// A pass that covers the whole window with one triangle, its corners made from the vertex number so
// that there is no vertex buffer to keep, and a fragment shader reading the texture coordinate
// `vUv` (0 to 1 across the window). Its program is built at Init, so that a driver that cannot
// build it is known at the start, and may be freed while the pass is not used: the driver keeps
// a compiled program's memory until it is deleted.
#pragma once

#include <string>

#include "GlPath.h"
#include "RenderWindow.h"
#include "ShaderProgram.h"

namespace kerbside {

class FullWindowPass {
  public:
    FullWindowPass() = default;
    ~FullWindowPass();
    FullWindowPass(const FullWindowPass&) = delete;
    FullWindowPass& operator=(const FullWindowPass&) = delete;

    bool Init(GlPath path, const char* fragmentBody, std::string& error);
    // Frees the program until the pass is drawn again.
    void Release() { program_.Release(); }
    // Binds the window with its whole viewport, no depth test, blending or culling, and the
    // program (built again if Release freed it), whose uniforms the caller then sets. False if it
    // does not build, which it did at Init; the frame is then left undrawn, the game going on.
    bool Begin(WindowSize drawable);
    // Draws the triangle with the program Begin bound.
    void Draw() const;
    const ShaderProgram& Program() const { return program_; }

  private:
    GlPath path_ = GlPath::Core33;
    const char* fragmentBody_ = nullptr;
    ShaderProgram program_;
    unsigned vertexArray_ = 0;
};

}  // namespace kerbside
