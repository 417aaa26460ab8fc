// The buses' atlas on the GPU, and the uniforms that tell the atlas program which of its pictures
// a mesh's faces take.
#pragma once

#include "BusAtlas.h"

namespace kerbside {

class ShaderProgram;

class BusAtlasTexture {
  public:
    BusAtlasTexture() = default;
    ~BusAtlasTexture();
    BusAtlasTexture(const BusAtlasTexture&) = delete;
    BusAtlasTexture& operator=(const BusAtlasTexture&) = delete;

    // Paints the atlas and uploads it with its smaller copies, so that it stays smooth far off.
    void Init();
    // Binds the atlas for `program`, which has just been put in use.
    void Bind(const ShaderProgram& program) const;
    static void SetFaces(const ShaderProgram& program, const AtlasFaces& faces);

  private:
    unsigned texture_ = 0;
};

}  // namespace kerbside
