// The sun's depth picture of the player's bus and what stands beside it, so that the bus throws a
// soft shadow on the road and the kerbs round it (the rest of the city keeps its flat shadows,
// which cost little). The picture covers a square a bus length and a half across round the bus,
// seen straight down the sun; the ground's pass compares against it with filtered taps, so the
// shadow's edge fades over a hand's width instead of stepping.
#pragma once

#include "Matrix4.h"
#include "platform/Vector3.h"

namespace kerbside {

class ShaderProgram;

class ShadowMap {
  public:
    // Metres from the bus to the edge of the square the picture covers.
    static constexpr float kReach = 10;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // False (and nothing made) where the driver gives no depth texture to draw into.
    bool Init(int side);
    bool Ready() const { return framebuffer_ != 0; }
    // Takes over the framebuffer and viewport for the depth picture around `centre`; End gives
    // them back.
    void Begin(Vector3 centre, Vector3 towardSun);
    void End() const;
    // The matrix that carries world points into the sun's clip space, as the depth pass draws them.
    const Matrix4& LightViewProjection() const { return lightViewProjection_; }
    // The same, into the picture's texture space (x, y and depth all 0 to 1), for the lit pass.
    Matrix4 TextureMatrix() const;
    void Bind(const ShaderProgram& program) const;

    // The sun's view of the square around `centre`: orthographic, down its rays.
    static Matrix4 LightMatrix(Vector3 centre, Vector3 towardSun);

  private:
    int side_ = 0;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    int previousFramebuffer_ = 0;
    int previousViewport_[4] = {};
    Matrix4 lightViewProjection_;
};

}  // namespace kerbside
