// Where the 3D view is seen from this frame.
#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace kerbside {

class GameObject;

struct CameraView {
    Vector3 position{0, 30, -60};
    Quaternion rotation = Quaternion::Euler({20, 0, 0});
    float verticalFovDegrees = 60;
    // Above 0: an orthographic view this many metres from the centre to the top edge (the mini-map).
    float orthographicHalfHeight = 0;
    // Above 0: nothing further than this many metres is drawn, the fog closing in before it (a
    // mirror's short view, which the eye only glances at).
    float farthest = 0;
    // Set: the view is from this vehicle's cab, whose "Cockpit" child (the interior) is drawn in
    // place of the rest of the vehicle; every other view leaves every "Cockpit" out.
    const GameObject* cab = nullptr;
    // Above 0: on a screen too narrow for it, the view widens to this many degrees across.
    float minHorizontalFovDegrees = 0;
};

}  // namespace kerbside
