// What the HUD's map corner draws: the player's bus (position and heading), the current level's
// pick-up and drop-off stops and the stop to drive to next. It follows the bus through
// LevelManager.Instance and "CurrentBus" every frame and rests while there is no bus to follow.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace kerbside {

class MiniMap : public Described<MiniMap, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void Update() override;

    // Set in the scene: the world distance from the bus to the edge of the drawn map.
    float viewRadius = 150;

    // Written every frame for the drawing.
    bool following = false;
    Vector3 busPosition;
    float busHeadingDegrees = 0;  // about the vertical, 0 = +z, clockwise seen from above
    bool hasPickUp = false;
    Vector3 pickUpPosition;
    bool hasDropOff = false;  // the drop-off stop is shown once it is open
    Vector3 dropOffPosition;
    bool hasNextStop = false;
    Vector3 nextStopPosition;

  private:
    bool FollowBus();
    void TrackStops();

    Ref<GameObject> pickUpStop_;
    bool pickUpFound_ = false;
};

}  // namespace kerbside
