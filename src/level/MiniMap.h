// Fills what the HUD's map corner draws: the player's bus (position and heading), the current
// level's pick-up and drop-off stops and the stop to drive to next. It follows the bus through
// LevelManager.Instance and "CurrentBus" every frame and rests while there is no bus to follow.
#pragma once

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

  private:
    bool FollowBus();
    void TrackStops();

    MiniMapReadout shown_;  // as of the last update
    Ref<GameObject> pickUpStop_;
    bool pickUpFound_ = false;
};

}  // namespace kerbside
