// The built-in pictures' outlines as signed distance functions, on a picture spanning -1 to 1 in
// each axis (+y up): negative inside, positive outside, in those units. UiPictureAtlas samples
// them once into a texture that the UI's picture shader reads, instead of working them out for
// every pixel of every frame.
#pragma once

#include "Affine2D.h"
#include "UiShape.h"

namespace kerbside {

float PictureDistance(UiPicture picture, Point2 p);

}  // namespace kerbside
