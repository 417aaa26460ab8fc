/*
 * Places the mini-map on the canvas and draws its route, stops and bus over the picture taken by
 * its camera. Prepare reads the map's data and has to succeed first, as the other methods work
 * from the shown_, center_ and side_ it stores. Camera and ToMap describe the same view, centred
 * on the bus with its heading up, so a change to one needs the same change in the other.
 */
#include "MiniMapView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/UIRect.h"
#include "render/ui/UiPainter.h"

namespace kerbside {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
// The stops' colours in the city and in the help page's words: green to pick up, yellow to drop off.
constexpr Color kPickUpColor{0.2f, 0.9f, 0.3f, 1};
constexpr Color kDropOffColor{1, 0.8f, 0.1f, 1};
constexpr Color kBusColor{1, 1, 1, 1};
// How far inside the map's edge a marker's centre must lie to be drawn whole.
constexpr float kRimInset = 18;
constexpr float kRouteWidth = 12;

// The part of a..b inside the square |x|, |y| <= limit (Liang-Barsky), if any.
std::optional<MiniMapView::Segment> ClipToSquare(Point2 a, Point2 b, float limit) {
    // The kept part runs from enter to leave as fractions of the way from a to b, and each edge
    // can only narrow it. From (0, 0) to (200, 0) with limit 100, the right edge lowers leave to
    // 0.5 and the part ends at (100, 0).
    float enter = 0, leave = 1;
    const float d[2] = {b.x - a.x, b.y - a.y}, start[2] = {a.x, a.y};
    for (int axis = 0; axis < 2; ++axis)
        for (const float side : {-1.f, 1.f}) {
            // Inside this edge: side * (start + t d) <= limit.
            const float along = side * d[axis], room = limit - side * start[axis];
            // A line parallel to this edge never crosses it: it is wholly out or not limited by
            // it. This also spares the division by zero, even when both points coincide.
            if (along == 0) {
                if (room < 0) return std::nullopt;
            } else if (along > 0) {
                leave = std::min(leave, room / along);
            } else {
                enter = std::max(enter, room / along);
            }
        }
    // The line would leave the square before entering it, so it misses it.
    if (enter > leave) return std::nullopt;
    return MiniMapView::Segment{{a.x + d[0] * enter, a.y + d[1] * enter},
                                {a.x + d[0] * leave, a.y + d[1] * leave}};
}

}  // namespace

bool MiniMapView::Prepare(const SceneGraph& graph, const UiPainter& painter) {
    return Prepare(graph, painter.Frame());
}

bool MiniMapView::Prepare(const SceneGraph& graph, const ScreenFrame& frame) {
    const ReadoutSource<MiniMapReadout>* source = source_.Get(graph);
    if (!source) return false;
    const MiniMapReadout readout = source->ReadOut();
    // shown_ is replaced only past this point, so a failed Prepare leaves the earlier values in
    // place.
    if (!readout.following) return false;
    shown_ = readout;
    // Keeps the division by the radius in ToMap away from zero.
    shown_.viewRadius = std::max(shown_.viewRadius, 10.f);
    const GameObject& owner = *source_.Owner();
    if (const auto* rect = owner.GetComponent<UIRect>(); rect && owner.Parent()) {
        const Affine2D placement = CanvasPlacement(owner, frame);
        center_ = {placement.tx, placement.ty};
        // The map is square, so it takes the shorter of the rectangle's scaled sides.
        side_ = std::min(rect->width * placement.ScaleX(), rect->height * placement.ScaleY());
    } else {
        // Without a rectangle under a parent the map goes to the top left, 30 units in from the
        // safe area: with safe halves of 960 and 540 its centre is (-720, 300).
        side_ = 420;
        center_ = {-frame.safeHalf.x + side_ / 2 + 30, frame.safeHalf.y - side_ / 2 - 30};
    }
    return true;
}

CameraView MiniMapView::Camera() const {
    CameraView view;
    // The view is orthographic, so the height above the bus does not change the map's scale; the
    // radius alone does.
    view.position = shown_.busPosition + Vector3{0, 400, 0};
    view.rotation = Quaternion::Euler({90, shown_.busHeadingDegrees, 0});
    view.orthographicHalfHeight = shown_.viewRadius;
    return view;
}

Point2 MiniMapView::ToMap(Vector3 world) const {
    const Vector3 d = world - shown_.busPosition;
    const float heading = shown_.busHeadingDegrees * kDegrees;
    const float c = std::cos(heading), s = std::sin(heading);
    const float unitsPerMetre = side_ / 2 / shown_.viewRadius;
    // Turns the offset by the heading, so what lies ahead of the bus points up. With heading 90,
    // side 420 and radius 100, a point 50 metres along +x comes out at (0, 105), as a metre is 2.1
    // units. The result is relative to the map's centre and may lie outside the map.
    return {(d.x * c - d.z * s) * unitsPerMetre, (d.x * s + d.z * c) * unitsPerMetre};
}

std::optional<Point2> MiniMapView::Marker(Vector3 world) const {
    const Point2 p = ToMap(world);
    const float limit = side_ / 2 - kRimInset;
    if (std::abs(p.x) > limit || std::abs(p.y) > limit) return std::nullopt;
    return Point2{center_.x + p.x, center_.y + p.y};
}

std::vector<MiniMapView::Segment> MiniMapView::RouteOnMap() const {
    std::vector<Segment> route;
    // Half a bar's width inside the edge, so a bar running along the rim stays on the map.
    const float limit = side_ / 2 - kRouteWidth / 2;
    // Written as i + 1 < size because size - 1 would wrap round for an empty route.
    for (std::size_t i = 0; i + 1 < shown_.routeAhead.size(); ++i)
        if (auto part = ClipToSquare(ToMap(shown_.routeAhead[i]), ToMap(shown_.routeAhead[i + 1]), limit))
            route.push_back({{center_.x + part->from.x, center_.y + part->from.y},
                             {center_.x + part->to.x, center_.y + part->to.y}});
    return route;
}

MiniMapView::Markers MiniMapView::PlaceMarkers() const {
    Markers markers;
    markers.route = RouteOnMap();
    if (shown_.hasPickUp) markers.pickUp = Marker(shown_.pickUpPosition);
    if (shown_.hasDropOff) markers.dropOff = Marker(shown_.dropOffPosition);
    // The arrow is for a next stop that has no room on the map; with none, or one within the rim,
    // towardNextStop stays empty.
    if (!shown_.hasNextStop || Marker(shown_.nextStopPosition)) return markers;
    // Beyond the map: an arrow on its rim, pointing the way.
    const Point2 p = ToMap(shown_.nextStopPosition);
    const float limit = side_ / 2 - kRimInset;
    const float angle = std::atan2(p.y, p.x);
    // The distance from the centre to the square's edge along this angle: with a limit of 192 it
    // is 192 straight up and about 271.5 at 45 degrees, which is the corner. The larger of the two
    // is at least about 0.707, so the division is sound.
    const float reach = limit / std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle)));
    markers.towardNextStop = RimArrow{
        {center_.x + std::cos(angle) * reach, center_.y + std::sin(angle) * reach}, angle / kDegrees};
    return markers;
}

void MiniMapView::DrawFrame(UiPainter& painter) const {
    painter.Shape(Affine2D::Translation(center_.x, center_.y), side_ + 14, side_ + 14,
                  {0.05f, 0.05f, 0.08f, 0.9f}, UiShape::Rectangle);
}

// Bars from point to point, with a dot at each joint so the corners close.
void MiniMapView::DrawRoute(UiPainter& painter, const std::vector<Segment>& route) const {
    // The route takes the pick-up colour as long as there is a pick-up, and the rim arrow in
    // DrawMarkers chooses the same way.
    Color color = shown_.hasPickUp ? kPickUpColor : kDropOffColor;
    color.a = 0.85f;
    for (const Segment& s : route) {
        const float dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
        const float length = std::hypot(dx, dy);
        painter.Shape(Affine2D::Compose((s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2,
                                        std::atan2(dy, dx) / kDegrees, 1, 1),
                      length, kRouteWidth, color, UiShape::Rectangle);
        painter.Shape(Affine2D::Translation(s.to.x, s.to.y), kRouteWidth, kRouteWidth, color,
                      UiShape::Circle);
    }
}

void MiniMapView::DrawMarkers(UiPainter& painter) const {
    const Markers markers = PlaceMarkers();
    // Drawn first, so that the stops, the bus and the rim arrow lie on top of the route.
    DrawRoute(painter, markers.route);
    auto stop = [&](std::optional<Point2> at, Color color) {
        if (!at) return;
        const Affine2D place = Affine2D::Translation(at->x, at->y);
        // The white disc shows as a ring 5 units wide around the coloured one.
        painter.Shape(place, 40, 40, {1, 1, 1, 1}, UiShape::Circle);
        painter.Shape(place, 30, 30, color, UiShape::Circle);
    };
    stop(markers.pickUp, kPickUpColor);
    stop(markers.dropOff, kDropOffColor);
    // The bus, always at the centre and pointing up, as the map turns with it.
    painter.Shape(Affine2D::Translation(center_.x, center_.y) * Affine2D::Compose(0, 0, 90, 1, 1), 46, 46,
                  kBusColor, UiShape::Picture, UiPicture::Arrow);
    if (const auto& arrow = markers.towardNextStop)
        painter.Shape(Affine2D::Compose(arrow->at.x, arrow->at.y, arrow->degrees, 1, 1), 56, 56,
                      shown_.hasPickUp ? kPickUpColor : kDropOffColor, UiShape::Picture, UiPicture::Arrow);
}

}  // namespace kerbside
