// A fixed view into the scene for screens without a bus or a walker to follow (the main menu over
// its street, a menu's stage): the window draws the 3D view from the first live one's object,
// looking along its forward axis. A backdrop or a slowly turning model needs neither every frame
// nor every pixel, so the camera can ask for fewer of both; the screen's UI is drawn sharp over it
// all the same.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Component.h"

namespace kerbside {

class Camera : public Described<Camera> {
  public:
    static const ClassInfo& StaticClass();
    float fieldOfView = 60;  // degrees, vertical
    // At most this many new pictures of the 3D view a second; 0 for one every frame.
    float framesPerSecond = 0;
    // The share of the window's resolution (in each axis, 0.25 to 1) the 3D view is drawn at, at most.
    float resolutionScale = 1;
    // The narrowest the view may be across, in degrees: on a narrow screen the view widens (and
    // grows taller) to keep what stands left and right in sight. 0: no such floor.
    float minHorizontalFieldOfView = 0;
    // The window's pixels up to which framesPerSecond holds; on a larger window the pictures come
    // less often, so that they cost about what they do at this size (BackdropBudget).
    // 0: no budget.
    float pixelBudget = 0;
};

}  // namespace kerbside
