/*
 * Turns a drawable's pixel size and insets into half extents in canvas units, then places elements
 * against them. ScreenFrame::For builds the frame with a control scale of 1, which the caller may
 * replace before handing it to the placement functions. Local positions are read as positions on
 * the 1920x1080 reference canvas, and anchoring carries their offset from that canvas's edge over
 * to the safe area's edge.
 */
#include "UiLayout.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/UIRect.h"

namespace kerbside {

namespace {

constexpr float kReferenceHalfWidth = 960;
constexpr float kReferenceHalfHeight = 540;
// Insets as large as half the screen would leave no safe area at all; a middle part is kept instead.
constexpr float kMostInsetFraction = 0.45f;

Point2 AnchorDirection(UIAnchor anchor) {
    switch (anchor) {
        case UIAnchor::Top:
            return {0, 1};
        case UIAnchor::Bottom:
            return {0, -1};
        case UIAnchor::Left:
            return {-1, 0};
        case UIAnchor::Right:
            return {1, 0};
        case UIAnchor::TopLeft:
            return {-1, 1};
        case UIAnchor::TopRight:
            return {1, 1};
        case UIAnchor::BottomLeft:
            return {-1, -1};
        case UIAnchor::BottomRight:
            return {1, -1};
        case UIAnchor::Center:
        case UIAnchor::Stretch:
            break;
    }
    return {0, 0};
}

}  // namespace

ScreenFrame ScreenFrame::For(float widthPx, float heightPx, float canvasWidth, float canvasHeight,
                             const ScreenInsets& insets) {
    widthPx = std::max(widthPx, 1.f);
    heightPx = std::max(heightPx, 1.f);
    // The smaller ratio fits the whole canvas, and the spare pixels extend the other axis. For
    // 2400x1080 pixels and a 1920x1080 canvas the ratios are 1.25 and 1, so visibleHalf is
    // 1200x540, and a left inset of 100 pixels leaves safeHalf.x at 1100.
    const float scale = std::min(widthPx / canvasWidth, heightPx / canvasHeight);
    ScreenFrame frame;
    frame.visibleHalf = {widthPx / 2 / scale, heightPx / 2 / scale};
    frame.safeHalf = frame.visibleHalf;
    frame.safeHalf.x -=
        std::clamp(std::max(insets.left, insets.right), 0.f, widthPx * kMostInsetFraction) / scale;
    frame.safeHalf.y -=
        std::clamp(std::max(insets.top, insets.bottom), 0.f, heightPx * kMostInsetFraction) / scale;
    return frame;
}

Affine2D ElementPlacement(const GameObject& object, const ScreenFrame& frame) {
    Vector3 p = object.LocalPosition();
    float grown = 1;
    if (const auto* rect = object.GetComponent<UIRect>()) {
        const Point2 d = AnchorDirection(rect->anchor);
        if (d.x != 0 || d.y != 0) {
            grown = frame.controlScale;
            // The anchor on the reference canvas and on this screen; on an axis it does not keep to,
            // the screen's middle.
            const Point2 reference{d.x * kReferenceHalfWidth, d.y * kReferenceHalfHeight};
            const Point2 here{d.x * frame.safeHalf.x, d.y * frame.safeHalf.y};
            // With safeHalf.x at 1100 and a right anchor, a local x of 860 lies 100 units inside
            // the reference edge, so it lands at 1000, or at 950 when the control scale is 1.5.
            p.x = here.x + grown * (p.x - reference.x);
            p.y = here.y + grown * (p.y - reference.y);
        }
    }
    const Vector3 s = object.LocalScale();
    return Affine2D::Compose(p.x, p.y, object.LocalEulerAngles().z, s.x * grown, s.y * grown);
}

Affine2D CanvasPlacement(const GameObject& object, const ScreenFrame& frame) {
    Affine2D placement;
    // Stops before the object without a parent, so the canvas root's own transform is left out.
    // Parents multiply from the left because they act after their children.
    for (const GameObject* at = &object; at && at->Parent(); at = at->Parent())
        placement = ElementPlacement(*at, frame) * placement;
    return placement;
}

Point2 ElementSize(const UIRect& rect, const ScreenFrame& frame) {
    if (rect.anchor == UIAnchor::Stretch) return {frame.visibleHalf.x * 2, frame.visibleHalf.y * 2};
    return {rect.width, rect.height};
}

}  // namespace kerbside
