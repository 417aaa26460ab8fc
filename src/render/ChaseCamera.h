// The camera rig behind the player's bus: a pose that trails the bus at a set distance and height,
// looks at a point above its roof and swings round after it smoothly, so steering jitter and
// bumps do not shake the view. The window's camera choice calls Follow once per drawn frame.
#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace kerbside {

class GameObject;

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
};

class ChaseCamera {
  public:
    struct Settings {
        float distance = 13;      // behind the bus root
        float height = 5.5f;      // above the bus root
        float lookHeight = 2.2f;  // the point looked at, above the bus root
        float sharpness = 5;      // 1/s: how fast the rig catches up with the bus's heading
    };

    ChaseCamera() = default;
    explicit ChaseCamera(Settings settings) : settings_(settings) {}

    // The pose for this frame; `seconds` is the frame's unscaled time (the view keeps moving
    // while paused only if the bus does). The first call, or one after Reset, snaps behind the bus.
    CameraPose Follow(const GameObject& bus, float seconds);
    void Reset() { initialised_ = false; }

  private:
    Settings settings_;
    bool initialised_ = false;
    Vector3 trailingDirection_;  // horizontal unit vector from the bus to the camera
};

}  // namespace kerbside
