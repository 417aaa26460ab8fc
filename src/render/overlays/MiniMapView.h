// The mini-map in a HUD corner: the city seen from above, turned so the bus points up, with
// markers for the pick-up and drop-off stops, the route from the bus to the next stop as a line in
// that stop's colour, and an arrow on the map's rim toward the next stop when it lies beyond the map. What to
// show is the read-out of the level's live mini-map behaviour; the map sits in that object's UIRect when it
// has one, else in the top-left corner.
#pragma once

#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/MiniMapReadout.h"
#include "platform/ReadoutSource.h"
#include "render/scene/CameraView.h"
#include "render/scene/LiveComponentWatch.h"
#include "render/ui/Affine2D.h"
#include "render/ui/UiLayout.h"

namespace kerbside {

class SceneGraph;
class UiPainter;

class MiniMapView {
  public:
    // Where the markers go on the canvas; a stop beyond the map has no marker.
    struct RimArrow {
        Point2 at;
        float degrees = 0;  // the way it points, counter-clockwise from +x
    };
    struct Segment {
        Point2 from, to;
    };
    struct Markers {
        std::vector<Segment> route;  // cut at the map's edge
        std::optional<Point2> pickUp;
        std::optional<Point2> dropOff;
        std::optional<RimArrow> towardNextStop;  // only while the next stop lies beyond the map
    };

    // Reads the live mini-map; false when there is none or it follows no bus.
    bool Prepare(const SceneGraph& graph, const UiPainter& painter);
    bool Prepare(const SceneGraph& graph, const ScreenFrame& frame);
    CameraView Camera() const;
    // The map's square on screen: centre and side in canvas units.
    Point2 Center() const { return center_; }
    float Side() const { return side_; }
    Markers PlaceMarkers() const;
    // The frame goes under the map's picture, the markers over it.
    void DrawFrame(UiPainter& painter) const;
    void DrawMarkers(UiPainter& painter) const;

  private:
    Point2 ToMap(Vector3 world) const;
    std::optional<Point2> Marker(Vector3 world) const;
    std::vector<Segment> RouteOnMap() const;
    void DrawRoute(UiPainter& painter, const std::vector<Segment>& route) const;

    LiveComponentWatch<ReadoutSource<MiniMapReadout>> source_;
    MiniMapReadout shown_;
    Point2 center_;
    float side_ = 420;
};

}  // namespace kerbside
