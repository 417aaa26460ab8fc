// What the HUD's map corner draws: the player's bus (position and heading), the level's pick-up
// and drop-off stops, the stop to drive to next and the route's stretch from the bus to it. The level's
// MiniMap behaviour fills it.
#pragma once

#include <vector>

#include "Vector3.h"

namespace kerbside {

struct MiniMapReadout {
    bool following = false;  // false while there is no bus to follow: nothing is drawn
    float viewRadius = 150;  // the world distance from the bus to the edge of the drawn map
    Vector3 busPosition;
    float busHeadingDegrees = 0;  // about the vertical, 0 = +z, clockwise seen from above
    bool hasPickUp = false;
    Vector3 pickUpPosition;
    bool hasDropOff = false;
    Vector3 dropOffPosition;
    bool hasNextStop = false;
    Vector3 nextStopPosition;
    std::vector<Vector3> routeAhead;  // from the bus's place on the route to the next stop's; may be empty
};

}  // namespace kerbside
