// Where UI elements land on a screen of any shape: the visible part of the reference canvas, the
// safe area inside it (clear of a phone's notch and rounded corners), and each element's placement
// with its anchor applied (see UIRect).
#pragma once

#include "Affine2D.h"
#include "render/window/ScreenInsets.h"

namespace kerbside {

class GameObject;
class UIRect;

struct ScreenFrame {
    Point2 visibleHalf{960, 540};  // half the visible canvas, in canvas units
    Point2 safeHalf{960, 540};     // half the safe area, centred like the screen
    // The growth of the elements kept to an edge or corner, about that edge or corner (TouchScale).
    float controlScale = 1;

    // For a drawable of that many pixels, with the reference canvas fitted inside it, and the insets
    // the platform keeps clear (in drawable pixels). The safe area stays centred: each axis loses
    // its larger inset at both ends, since a notch changes sides as the phone turns over.
    static ScreenFrame For(float widthPx, float heightPx, float canvasWidth, float canvasHeight,
                           const ScreenInsets& insets = {});
};

// The element's placement within its parent, its anchor applied: an anchored element keeps its
// distance from its edge or corner of the safe area, both grown by the frame's control scale.
Affine2D ElementPlacement(const GameObject& object, const ScreenFrame& frame);
// Its placement on the canvas: its own and every parent's, up to the canvas root.
Affine2D CanvasPlacement(const GameObject& object, const ScreenFrame& frame);
// Its size: the rect's own, or the whole screen when stretched.
Point2 ElementSize(const UIRect& rect, const ScreenFrame& frame);

}  // namespace kerbside
