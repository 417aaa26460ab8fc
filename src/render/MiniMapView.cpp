/*
 * Copies the mini-map behaviour's fields once per Prepare, and from that copy gives both the
 * overhead camera and the markers drawn over its picture. Camera and ToMap share the bus position,
 * heading and view radius, which is what keeps the markers on their places in the picture. Prepare
 * has to return true before the rest is used: on false the earlier values stay.
 */
#include "MiniMapView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LiveBehaviour.h"
#include "UiPainter.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/UIRect.h"

namespace kerbside {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
// The stops' colours in the city and in the help page's words: green to pick up, yellow to drop off.
constexpr Color kPickUpColor{0.2f, 0.9f, 0.3f, 1};
constexpr Color kDropOffColor{1, 0.8f, 0.1f, 1};
constexpr Color kBusColor{1, 1, 1, 1};

// The element's place on the canvas: its own and every parent's placement, up to the canvas root.
Affine2D CanvasPlacement(const GameObject& object) {
    Affine2D placement;
    // The loop ends at the object without a parent, so the root's own placement is left out. Each
    // parent multiplies from the left, as it applies after its child.
    for (const GameObject* at = &object; at && at->Parent(); at = at->Parent()) {
        const Vector3 p = at->LocalPosition(), s = at->LocalScale();
        placement = Affine2D::Compose(p.x, p.y, at->LocalEulerAngles().z, s.x, s.y) * placement;
    }
    return placement;
}

}  // namespace

bool MiniMapView::Prepare(const SceneGraph& graph, const UiPainter& painter) {
    Component* map = miniMap_.Get(graph);
    if (!map || !ReadBool(*map, "following")) return false;
    // The floor of 10 keeps ToMap's division by the radius away from zero.
    viewRadius_ = std::max(ReadFloat(*map, "viewRadius", 150), 10.f);
    bus_ = ReadVector(*map, "busPosition");
    heading_ = ReadFloat(*map, "busHeadingDegrees");
    hasPickUp_ = ReadBool(*map, "hasPickUp");
    pickUp_ = ReadVector(*map, "pickUpPosition");
    hasDropOff_ = ReadBool(*map, "hasDropOff");
    dropOff_ = ReadVector(*map, "dropOffPosition");
    hasNext_ = ReadBool(*map, "hasNextStop");
    next_ = ReadVector(*map, "nextStopPosition");
    const GameObject& owner = map->Owner();
    if (const auto* rect = owner.GetComponent<UIRect>(); rect && owner.Parent()) {
        const Affine2D placement = CanvasPlacement(owner);
        center_ = {placement.tx, placement.ty};
        // The shorter side, so the square map fits inside a rectangle that is not square.
        side_ = std::min(rect->width * placement.ScaleX(), rect->height * placement.ScaleY());
    } else {
        const Point2 e = painter.VisibleHalfExtent();
        side_ = 420;
        // 30 units in from the corner: with a half extent of 960 by 540 the centre is (-720, 300).
        center_ = {-e.x + side_ / 2 + 30, e.y - side_ / 2 - 30};
    }
    return true;
}

CameraView MiniMapView::Camera() const {
    CameraView view;
    view.position = bus_ + Vector3{0, 400, 0};
    // Pitched 90 degrees to look straight down, then turned by the heading so the bus's forward
    // direction is up in the picture.
    view.rotation = Quaternion::Euler({90, heading_, 0});
    view.orthographicHalfHeight = viewRadius_;
    return view;
}

Point2 MiniMapView::ToMap(Vector3 world) const {
    const Vector3 d = world - bus_;
    const float c = std::cos(heading_ * kDegrees), s = std::sin(heading_ * kDegrees);
    const float unitsPerMetre = side_ / 2 / viewRadius_;
    // Turns the offset by the heading. With heading 90, side 420 and radius 150, a stop 75 m along
    // +x lands at (0, 105): straight ahead, at 1.4 units per metre.
    return {(d.x * c - d.z * s) * unitsPerMetre, (d.x * s + d.z * c) * unitsPerMetre};
}

void MiniMapView::Marker(UiPainter& painter, Vector3 world, Color color) const {
    const Point2 p = ToMap(world);
    const float limit = side_ / 2 - 18;
    // The same limit as in DrawMarkers, so the rim arrow appears just where a marker for that spot
    // drops out.
    if (std::abs(p.x) > limit || std::abs(p.y) > limit) return;
    const Affine2D at = Affine2D::Translation(center_.x + p.x, center_.y + p.y);
    painter.Shape(at, 40, 40, {1, 1, 1, 1}, UiShape::Circle);
    painter.Shape(at, 30, 30, color, UiShape::Circle);
}

void MiniMapView::DrawFrame(UiPainter& painter) const {
    painter.Shape(Affine2D::Translation(center_.x, center_.y), side_ + 14, side_ + 14,
                  {0.05f, 0.05f, 0.08f, 0.9f}, UiShape::Rectangle);
}

void MiniMapView::DrawMarkers(UiPainter& painter) const {
    const Affine2D middle = Affine2D::Translation(center_.x, center_.y);
    if (hasPickUp_) Marker(painter, pickUp_, kPickUpColor);
    if (hasDropOff_) Marker(painter, dropOff_, kDropOffColor);
    // The bus, always at the centre and pointing up, as the map turns with it.
    painter.Shape(middle * Affine2D::Compose(0, 0, 90, 1, 1), 46, 46, kBusColor, UiShape::Picture,
                  UiPicture::Arrow);
    if (!hasNext_) return;
    const Point2 p = ToMap(next_);
    const float limit = side_ / 2 - 18;
    if (std::abs(p.x) <= limit && std::abs(p.y) <= limit) return;
    // Beyond the map: an arrow on its rim, pointing the way.
    const float angle = std::atan2(p.y, p.x);
    // Distance from the centre to the square's edge along this angle. With limit 192 and 45
    // degrees it is about 271.5, which gives the corner (192, 192).
    const float reach = limit / std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle)));
    const Affine2D rim = Affine2D::Compose(center_.x + std::cos(angle) * reach,
                                           center_.y + std::sin(angle) * reach, angle / kDegrees, 1, 1);
    painter.Shape(rim, 56, 56, hasPickUp_ ? kPickUpColor : kDropOffColor, UiShape::Picture, UiPicture::Arrow);
}

}  // namespace kerbside
