// What a camera can see, for turning objects away before their vertices are shaded: the six planes
// of the view-projection matrix, the distance past which everything is fog, and how many pixels
// an object covers (under one it only costs, in a software renderer most of all).
#pragma once

#include "Matrix4.h"
#include "platform/Vector3.h"

namespace kerbside {

class ViewVolume {
  public:
    static constexpr float kNoFarthest = 1e30f;

    // `pixelsHigh` is the viewport's height; nothing is seen further than `farthest` metres from
    // the eye; `orthographic` tells how the matrix projects.
    ViewVolume(const Matrix4& viewProjection, Vector3 eye, int pixelsHigh, float farthest, bool orthographic);

    // True when a sphere may show on screen a pixel wide or more.
    bool Sees(Vector3 center, float radius) const;
    // The same for a light, which shows through the fog: only the view's bounds turn it away.
    bool SeesThroughFog(Vector3 center, float radius) const;
    // About how many pixels across a sphere shows.
    float PixelsAcross(Vector3 center, float radius) const;

  private:
    struct Plane {
        Vector3 normal;
        float offset = 0;
    };
    Plane planes_[6];
    Vector3 eye_;
    float farthest_;
    bool orthographic_;
    // Pixels across per metre of radius (orthographic) or per metre of radius per metre of
    // distance (perspective).
    float pixelsPerRadius_;
};

}  // namespace kerbside
