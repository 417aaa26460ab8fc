// Traffic lights at a crossing, on a fixed cycle of the game's clock (so two drives see the same
// lights): north-south green, amber, then east-west green, amber, and round again; each way is red
// while the other has its turn. Its heads show it: each head object under `northSouthHeads` or
// `eastWestHeads` has lamp children "Red", "Amber" and "Green", of which the one lit is active.
// The cars it holds (their CarDriving) wait at the stop line while their way shows anything but
// green, and go on when it turns: a car waits only while it heads into the crossing and is within a
// few metres short of the line, so one already past it drives on.
#pragma once

#include <vector>

#include "CarDriving.h"
#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class TrafficLight : public Described<TrafficLight, Behaviour> {
  public:
    enum class Aspect { Red, Amber, Green };

    static const ClassInfo& StaticClass();
    void Update() override;

    // What the lights show to traffic heading along `heading` (its larger of x and z picks the way).
    Aspect Shows(Vector3 heading) const;
    // True when a vehicle that moved from `from` to `to` (its centre, in one frame) crossed a stop
    // line into the crossing while its way showed red; amber is not counted.
    bool RanRed(Vector3 from, Vector3 to) const;

    float greenSeconds = 8;
    float amberSeconds = 2;
    float offsetSeconds = 0;  // where in its cycle the crossing starts, so neighbours differ
    Ref<GameObject> northSouthHeads;
    Ref<GameObject> eastWestHeads;
    std::vector<Ref<CarDriving>> cars;
    float stopLine = 12;  // metres from the crossing's centre

  private:
    double TurnSeconds() const;  // one way's green and amber
    Aspect NorthSouth() const;
    Aspect EastWest() const;
    // The aspect of the way whose turn starts `shift` seconds into the cycle.
    Aspect TurnStarting(double shift) const;
    static void Light(GameObject* heads, Aspect aspect);
    bool Holds(const GameObject& car) const;
};

}  // namespace kerbside
