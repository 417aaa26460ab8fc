// Draws the sky behind the scene: a gradient from the horizon to the zenith, the sun (or the moon)
// and clouds, following the level's atmosphere. It is drawn after everything opaque, at the far
// plane with the depth test, so it fills only the pixels nothing else covered and costs no
// overdraw; what is seen through (the beacons, glass) is blended over it afterwards.
#pragma once

#include <string>

#include "CameraView.h"
#include "Matrix4.h"
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "render/window/GlPath.h"
#include "render/window/ShaderProgram.h"

namespace kerbside {

// The light and air the sky is drawn from.
struct SkyLook {
    Color horizon;  // the fog's colour too
    Color sunLight;
    Color ambient;
    Vector3 towardSun;  // of unit length
    float clouds = 0;   // 0 to 1: clear to overcast
};

class SkyRenderer {
  public:
    SkyRenderer() = default;
    ~SkyRenderer();
    SkyRenderer(const SkyRenderer&) = delete;
    SkyRenderer& operator=(const SkyRenderer&) = delete;

    bool Init(GlPath path, std::string& error);
    // Into the bound framebuffer, whose depth holds the scene drawn so far, through the view's
    // perspective `projection`. Leaves the depth test and depth writes on, the depth function at
    // GL_LESS, face culling off and no vertex array bound.
    void Draw(const Matrix4& projection, const CameraView& camera, const SkyLook& look);

  private:
    void DrawDisc(const Matrix4& viewRotation, const SkyLook& look);

    ShaderProgram dome_;
    ShaderProgram disc_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int indexCount_ = 0;
    int discFirst_ = 0;  // the disc's four corners follow the dome's vertices
};

}  // namespace kerbside
