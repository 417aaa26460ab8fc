// The mini-map in a HUD corner: the city seen from above, turned so the bus points up, with
// markers for the pick-up and drop-off stops and an arrow on the map's rim toward the next stop
// when it lies beyond the map. What to show comes from the level's live MiniMap behaviour,
// read through its registered fields; the map sits in the MiniMap object's UIRect when it has
// one, else in the top-left corner.
#pragma once

#include "Affine2D.h"
#include "CameraView.h"
#include "LiveComponentWatch.h"
#include "platform/Color.h"
#include "platform/Vector3.h"

namespace kerbside {

class Component;
class SceneGraph;
class UiPainter;

class MiniMapView {
  public:
    // Reads the MiniMap; false when there is none or it follows no bus.
    bool Prepare(const SceneGraph& graph, const UiPainter& painter);
    CameraView Camera() const;
    // The map's square on screen: centre and side in canvas units.
    Point2 Center() const { return center_; }
    float Side() const { return side_; }
    // The frame goes under the map's picture, the markers over it.
    void DrawFrame(UiPainter& painter) const;
    void DrawMarkers(UiPainter& painter) const;

  private:
    Point2 ToMap(Vector3 world) const;
    void Marker(UiPainter& painter, Vector3 world, Color color) const;

    LiveComponentWatch miniMap_{"MiniMap"};
    Point2 center_;
    float side_ = 420;
    float viewRadius_ = 150;
    Vector3 bus_;
    float heading_ = 0;
    bool hasPickUp_ = false, hasDropOff_ = false, hasNext_ = false;
    Vector3 pickUp_, dropOff_, next_;
};

}  // namespace kerbside
