// The built-in pictures as one texture: a cell of kCell x kCell texels a picture, each holding the
// picture's signed distance (UiPictureShapes) near its outline, worked out the first time the
// picture is drawn. Sampled smoothly, the distance stays sharp at any size on screen, and every
// picture is drawn by one small shader: the distance functions cost a software renderer a few
// milliseconds a frame when worked out per pixel, and a program of their own for each picture half a
// megabyte of the driver's memory.
#pragma once

#include <bitset>

#include "UiShape.h"

namespace kerbside {

class UiPictureAtlas {
  public:
    static constexpr int kCell = 128;
    static constexpr int kCells = static_cast<int>(UiPicture::Count);
    // A texel holds 0.5 - distance * kDistanceScale: a band of a quarter of the picture's half size
    // on either side of the outline, more than any edge's smoothing needs.
    static constexpr int kDistanceScale = 2;

    UiPictureAtlas() = default;
    ~UiPictureAtlas();
    UiPictureAtlas(const UiPictureAtlas&) = delete;
    UiPictureAtlas& operator=(const UiPictureAtlas&) = delete;

    // The texture, its cells still empty.
    void Init();
    // Fills the picture's cell unless that was done.
    void Prepare(UiPicture picture);
    unsigned Texture() const { return texture_; }

  private:
    unsigned texture_ = 0;
    std::bitset<kCells> filled_;
};

}  // namespace kerbside
