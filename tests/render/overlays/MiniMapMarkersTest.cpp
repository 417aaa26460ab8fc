// The mini-map's markers follow the bus and the stops: the level's MiniMap behaviour fills its
// read-out from the player's bus and the level's stops, and the view places the markers from it,
// turned so that the bus points up.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../../engine/EngineFixture.h"
#include "level/LevelManager.h"
#include "level/MiniMap.h"
#include "render/overlays/MiniMapView.h"

namespace kerbside::test {

namespace {

// The map's square: 340 canvas units across at (760, 240), showing 100 m from the bus to its edge,
// so 1.7 canvas units to the metre; a marker is drawn while it lies 152 units or less from the centre,
// the route's line (12 units wide) while it lies 164 or less. The route runs 150 m north from the
// start point, then 200 m east.
constexpr const char* kLevel = R"({"objects": [
    {"name": "LevelManager", "components": [{"type": "LevelManager", "Levels": ["Levels/Level01"],
      "Buses": ["BusTemplates/Bus"], "ParkBusStops": ["Levels/Level01/DropOffStop"],
      "StartPoints": ["Levels/Level01/StartPoint"], "TimeText": "Canvas/Time", "Help": "Canvas/Help",
      "PausePage": "Canvas/PausePage"}]},
    {"name": "Levels", "children": [{"name": "Level01", "active": false, "children": [
        {"name": "StartPoint", "position": [100, 0, 100]},
        {"name": "PickUpStop", "position": [100, 0, 150]},
        {"name": "DropOffStop", "active": false, "position": [400, 0, 100]},
        {"name": "Route", "children": [{"name": "W0", "position": [100, 0, 100]},
            {"name": "W1", "position": [100, 0, 250]}, {"name": "W2", "position": [300, 0, 250]}]}]}]},
    {"name": "BusTemplates", "children": [{"name": "Bus", "active": false}]},
    {"name": "Canvas", "components": [{"type": "UIRect", "width": 1920, "height": 1080}], "children": [
        {"name": "Time", "components": [{"type": "UIText"}]},
        {"name": "Help", "active": false},
        {"name": "PausePage", "active": false},
        {"name": "MiniMap", "position": [760, 240, 0],
         "components": [{"type": "UIRect", "width": 340, "height": 340}, {"type": "MiniMap", "viewRadius": 100,
                                                                   "Routes": ["Levels/Level01/Route"]}]}]}
]})";

constexpr float kUnitsPerMetre = 1.7f;
constexpr Point2 kCenter{760, 240};
// A 16:9 screen, whose safe area is the whole reference canvas.
constexpr ScreenFrame kScreen{{960, 540}, {960, 540}};

void ExpectAt(const std::optional<Point2>& marker, Point2 expected, const char* what) {
    ASSERT_TRUE(marker.has_value()) << what << " has no marker";
    EXPECT_NEAR(marker->x, expected.x, 0.01f) << what;
    EXPECT_NEAR(marker->y, expected.y, 0.01f) << what;
}

void ExpectSegment(const MiniMapView::Segment& segment, Point2 from, Point2 to, const char* what) {
    ExpectAt(segment.from, from, what);
    ExpectAt(segment.to, to, what);
}

}  // namespace

class MiniMapMarkersTest : public EngineFixture {
  protected:
    MiniMapMarkersTest() {
        classes.Add(LevelManager::StaticClass());
        classes.Add(MiniMap::StaticClass());
        WriteScene("Level", kLevel);
        StartRuntime();
    }
    // One frame for the behaviour to follow, then the view reads what it wrote.
    MiniMapView::Markers MarkersAfterAFrame() {
        Frames(1);
        EXPECT_TRUE(view.Prepare(runtime->Graph(), kScreen));
        EXPECT_NEAR(view.Center().x, kCenter.x, 0.01f);
        EXPECT_NEAR(view.Center().y, kCenter.y, 0.01f);
        return view.PlaceMarkers();
    }
    GameObject& Bus() { return *LevelManager::Instance->PlayerBus(); }

    MiniMapView view;
};

TEST_F(MiniMapMarkersTest, MarkersFollowTheBusAndTheStops) {
    ASSERT_TRUE(runtime->Boot("Level"));

    // At the start point, facing +z: the pick-up stop 50 m ahead is straight up the map.
    MiniMapView::Markers markers = MarkersAfterAFrame();
    ExpectAt(markers.pickUp, {kCenter.x, kCenter.y + 50 * kUnitsPerMetre}, "the pick-up stop ahead");
    EXPECT_FALSE(markers.dropOff) << "the drop-off stop is not open yet";
    EXPECT_FALSE(markers.towardNextStop) << "the next stop is on the map";

    // Closer, and turned to face +x: the stop, 20 m off at +z, is now on the bus's left.
    Bus().SetPosition({100, 0, 130});
    Bus().SetRotation(Quaternion::Euler({0, 90, 0}));
    markers = MarkersAfterAFrame();
    ExpectAt(markers.pickUp, {kCenter.x - 20 * kUnitsPerMetre, kCenter.y}, "the pick-up stop on the left");

    // Parked: the pick-up stop goes, the drop-off stop opens 300 m off, beyond the map: no marker,
    // an arrow on the rim points its way instead.
    runtime->Destroy(*runtime->Find("PickUpStop"));
    Bus().SetRotation(Quaternion::Identity());
    Frames(1);
    LevelManager::Instance->DropOffStop().SetActive(true);
    markers = MarkersAfterAFrame();
    EXPECT_FALSE(markers.pickUp);
    EXPECT_FALSE(markers.dropOff) << "beyond the map";
    ASSERT_TRUE(markers.towardNextStop);
    const float wayDegrees = std::atan2(-30.0f, 300.0f) * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(markers.towardNextStop->degrees, wayDegrees, 0.01f);
    EXPECT_NEAR(markers.towardNextStop->at.x, kCenter.x + 152, 0.01f) << "on the rim, toward +x";

    // Driven up to it: the marker is back and the arrow gone.
    Bus().SetPosition({400, 0, 60});
    markers = MarkersAfterAFrame();
    ExpectAt(markers.dropOff, {kCenter.x, kCenter.y + 40 * kUnitsPerMetre}, "the drop-off stop ahead");
    EXPECT_FALSE(markers.towardNextStop);
}

// The line runs from the bus's place on the route to the next stop's, along the route's corners
// (back along them when the bus has passed the stop), and stops at the map's edge.
TEST_F(MiniMapMarkersTest, TheRouteToTheNextStopIsALineCutAtTheMapsEdge) {
    ASSERT_TRUE(runtime->Boot("Level"));
    Frames(1);  // the level manager opens the level
    runtime->Find("PickUpStop")->SetPosition({300, 0, 250});

    // The first leg leaves the map 96.5 m ahead; the second lies beyond it.
    MiniMapView::Markers markers = MarkersAfterAFrame();
    ASSERT_EQ(markers.route.size(), 1u);
    ExpectSegment(markers.route[0], kCenter, {kCenter.x, kCenter.y + 164}, "the leg ahead, cut");

    // 30 m short of the corner: the rest of the first leg, then the second up to the edge.
    Bus().SetPosition({100, 0, 220});
    markers = MarkersAfterAFrame();
    ASSERT_EQ(markers.route.size(), 2u);
    ExpectSegment(markers.route[0], kCenter, {kCenter.x, kCenter.y + 30 * kUnitsPerMetre}, "to the corner");
    ExpectSegment(markers.route[1], {kCenter.x, kCenter.y + 30 * kUnitsPerMetre},
                  {kCenter.x + 164, kCenter.y + 30 * kUnitsPerMetre}, "the second leg, cut");

    // Off the route (a detour), the line starts from the nearest place on it.
    Bus().SetPosition({110, 0, 220});
    markers = MarkersAfterAFrame();
    ASSERT_EQ(markers.route.size(), 2u);
    ExpectAt(markers.route[0].from, {kCenter.x - 10 * kUnitsPerMetre, kCenter.y},
             "the route 10 m to the left");

    // Driven on past the stop, the line runs back to it.
    runtime->Find("PickUpStop")->SetPosition({100, 0, 180});
    Bus().SetPosition({100, 0, 220});
    markers = MarkersAfterAFrame();
    ASSERT_EQ(markers.route.size(), 1u);
    ExpectSegment(markers.route[0], kCenter, {kCenter.x, kCenter.y - 40 * kUnitsPerMetre},
                  "back to the stop");

    // With no stop to drive to, no line.
    runtime->Destroy(*runtime->Find("PickUpStop"));
    Frames(1);
    markers = MarkersAfterAFrame();
    EXPECT_TRUE(markers.route.empty());
}

TEST_F(MiniMapMarkersTest, NoMapWhileThereIsNoBusToFollow) {
    ASSERT_TRUE(runtime->Boot("Level"));
    MarkersAfterAFrame();
    Bus().SetActive(false);
    Frames(1);
    EXPECT_FALSE(view.Prepare(runtime->Graph(), kScreen));
}

}  // namespace kerbside::test
