// Fills what the HUD's map corner draws: the player's bus (position and heading), the current
// level's pick-up and drop-off stops, the stop to drive to next and the route's stretch to it. It follows the
// bus through LevelManager.Instance and "CurrentBus" every frame and rests while there is no bus to follow.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/MiniMapReadout.h"
#include "platform/ReadoutSource.h"
#include "platform/Ref.h"

namespace kerbside {

class MiniMap : public Described<MiniMap, Behaviour>, public ReadoutSource<MiniMapReadout> {
  public:
    static const ClassInfo& StaticClass();

    void Update() override;
    MiniMapReadout ReadOut() const override;

    // Set in the scene: the world distance from the bus to the edge of the drawn map.
    float viewRadius = 150;
    // Entry i: the route of level i + 1, an object whose children are its waypoints in order.
    std::vector<Ref<GameObject>> Routes;

  private:
    bool FollowBus();
    void TrackStops();
    void TrackRoute();

    MiniMapReadout shown_;  // as of the last update
    Ref<GameObject> pickUpStop_;
    bool pickUpFound_ = false;
};

}  // namespace kerbside
