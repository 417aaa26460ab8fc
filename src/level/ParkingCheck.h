// The player's bus's contact handling: obstacles cost health, and so does a blow to the city's other
// solids (buildings, walls, rails, posts) that lands above a walking-pace closing speed, while a
// brush against them is only heard; a hill or the loss of all health fails the level; inside the pick-up stop
// the park button shows and the right door opens, and the press boards the passengers; inside the drop-off
// stop the second park button completes the level.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/UISlider.h"

namespace kerbside {

class ParkingCheck : public Described<ParkingCheck, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    static inline Ref<ParkingCheck> Instance;

    void Awake() override;
    void Start() override;
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    void ParkButtonAction();
    void DestParkButtonAction();

    Ref<UISlider> HealthSlider;
    Ref<GameObject> ParkButton;
    Ref<GameObject> DestButton;
    Ref<GameObject> heart;
    Ref<GameObject> RightDoor;

  private:
    static float ThudGain(const Contact& contact);
    void StartBus();
    void LevelComplete();
    void LevelFail();

    void TakeObstacleHit();
    void MeetSolid(const Contact& contact);
    void FailLater(const char* reason);
    bool CarriesBoardingName() const;
    void BoardPassengers();
    void SetPlayerBusFrozen(bool frozen);
    void DestroyActiveObjectNamed(const char* name);
    bool StandsInBay(const Contact& contact) const;
    const GameObject& BusRoot() const;

    int Health = 100;
    // The door is heard opening once each time the bus pulls into the stop, not at every step there.
    bool doorHeard_ = false;
    // Game times of the last touch of a solid and of the last one that cost health: the contact of a
    // scrape along a wall flickers, and a blow bounces, but each is one event.
    double lastSolidTouch_ = -1e9;
    double lastSolidHit_ = -1e9;
};

}  // namespace kerbside
