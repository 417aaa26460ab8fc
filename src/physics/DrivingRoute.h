// A level's drivable route: waypoints in driving order from the start point through the pick-up
// stop to the drop-off stop, on the streets and clear of obstacles. One per level, under that
// level's content object, so the live route is the one of the active level. The autopilot follows it.
#pragma once

#include <vector>

#include "platform/ClassInfo.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class DrivingRoute : public Described<DrivingRoute> {
  public:
    static const ClassInfo& StaticClass();

    std::vector<Ref<GameObject>> waypoints;
    // Cruising speed on straight stretches; the autopilot slows below it for turns and stops.
    float cruiseSpeedKmh = 40;
};

}  // namespace kerbside
