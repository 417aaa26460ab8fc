// A scene's own view for the 3D drawing, where no bus or walker has one (a menu's stage): the
// view looks along its object's forward axis from its object's position. A stage that moves slowly
// (a model turning) asks for only a few pictures a second, so an idle menu stays cheap.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Component.h"

namespace kerbside {

class Camera : public Described<Camera> {
  public:
    static const ClassInfo& StaticClass();
    float fieldOfView = 60;  // vertical, in degrees
    // The narrowest the view may be across, in degrees: on a narrow screen the view widens (and
    // grows taller) to keep what stands left and right in sight. 0: no such floor.
    float minHorizontalFieldOfView = 0;
    // How often the view is drawn again while only the 3D scene moves; 0: every frame.
    float redrawsPerSecond = 0;
};

}  // namespace kerbside
