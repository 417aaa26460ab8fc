// The HUD's instruments: the player's bus's speed in km/h and its gear (D with the gear's number,
// N or R, from the bus's VehicleGauge), and the way to the next stop along the level's route: the distance to
// it and the turn the route takes next. Before the boarding the next stop is the pick-up stop ("PickUpStop"),
// after it the level's drop-off stop. Driven on past that stop, the way line says to turn back; near its
// bay, a second line says what keeps the bus from standing right in it.
#pragma once

#include <string>
#include <vector>

#include "LevelRoute.h"
#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UIText.h"
#include "platform/Vector3.h"

namespace kerbside {

class GameObject;

class DriveInstruments : public Described<DriveInstruments, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;

    Ref<UIText> Speed;
    Ref<UIText> Gear;
    Ref<UIText> Way;
    // Near the next stop's bay: what keeps the bus from standing right in it ("STRAIGHTEN UP").
    Ref<UIText> BayAdvice;
    // Entry i: the route of level i + 1, an object whose children are its waypoints in order.
    std::vector<Ref<GameObject>> Routes;

  private:
    static std::string TurnAhead(const std::vector<Vector3>& route, LevelRoute::Place bus,
                                 float stopDistance);
    static float HeadingChange(Vector3 from, Vector3 corner, Vector3 to);
    void ShowGauge(const GameObject& bus);
    void ShowWay(const GameObject& bus);
    void ShowBayAdvice(const GameObject& bus);
};

}  // namespace kerbside
