// How much the controls a thumb presses grow on a physically small screen. The UI is laid out on a
// reference canvas fitted into the screen, so a phone shows the HUD's smallest button (130 canvas
// units high) under 8 mm tall; a thumb needs about 9. The elements kept to an edge or
// corner of the screen (the HUD, a page's way back) and the on-screen driving controls grow by one
// factor toward that size, each group about its own edge or corner so they keep their order, and no
// more than the screen leaves room for: the HUD's left column (door buttons over the steering and
// the horn) takes most of a landscape screen's height, and its top row (heart, health bar, pause
// button) half its width. A screen whose density is unknown, or a large one, keeps the reference size.
#pragma once

#include "Affine2D.h"

namespace kerbside {

class TouchScale {
  public:
    static constexpr float kSmallestControlUnits = 130;
    static constexpr float kThumbMillimetres = 9;
    static constexpr float kMost = 1.5f;
    // The height of the HUD's left column at the reference size, with a gap of 60 between its top
    // and bottom groups so that a thumb on one does not touch the other.
    static constexpr float kColumnUnits = 1000;
    // The width of the HUD's top row from the safe area's left edge to the screen's middle, with the
    // same gap before the pause button's neighbours: 450 to the health bar's end, the gap, 310 from the
    // pause button to the middle, rounded up so that a 16:9 screen grows as far as its height allows.
    static constexpr float kHalfRowUnits = 820;

    // `pixelsPerUnit`: the canvas' fit into the screen; `dotsPerInch`: the drawable's pixel density,
    // 0 or less when unknown; `safeHalf`: half the safe area, in canvas units.
    static float For(float pixelsPerUnit, float dotsPerInch, Point2 safeHalf);

    // The least a control may measure in each direction, in drawable pixels: a thumb's width at a
    // desktop's density; on a phone's, the 48 density-independent pixels (160 an inch) its own
    // guidelines ask for, as a page's 48 CSS pixels are there, since a phone held in the hands is
    // nearer the eye and 9 mm rows would leave a landscape phone room for only six; where the
    // density is unknown, 48 of the window's (a page's CSS) pixels.
    static constexpr float kLeastCssPixels = 48;
    static constexpr float kPhoneDotsPerInch = 200;
    static constexpr float kIndependentPixelsPerInch = 160;
    static float LeastControlPixels(float dotsPerInch, float pixelDensity);
};

}  // namespace kerbside
