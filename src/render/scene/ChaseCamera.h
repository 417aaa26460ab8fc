// The camera rig behind the player's bus: a pose that trails the bus at a set distance and height,
// looks at a point above its roof and swings round after it smoothly, so steering jitter and
// bumps do not shake the view. In reverse gear (the bus's VehicleGauge) it swings round to the
// front and looks back over the bus, the way the bus is going. While the bus is held at a stop (its
// body frozen while passengers board or leave) it swings round to the kerb side, where the doors and
// the passengers are, and back behind once the bus is let go. A hit shakes it: a drop of speed
// sharper than any braking starts a shake scaled by the drop, dying away in half a second.
// It never goes inside the city's solids: a ball as wide as the view's nearest corners is swept from
// the point it looks at to where it would be, and the camera stops short of the first solid that
// ball meets, at once; when the way clears it eases back out.
// The window's camera choice calls Follow once per drawn frame.
#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace kerbside {

class GameObject;
class SolidSweep;

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
};

class ChaseCamera {
  public:
    struct Settings {
        float distance = 13;         // behind the bus root
        float height = 5.5f;         // above the bus root
        float lookHeight = 2.2f;     // the point looked at, above the bus root
        float sharpness = 5;         // 1/s: how fast the rig catches up with the bus's heading
        float shakeMetres = 0.35f;   // the largest shake, for a blow of kFullShakeKmh or more
        float kerbSideDegrees = 60;  // round from behind toward the right (kerb) side, while held
        // The swept ball: wider than the nearest corners of the view (0.3 m ahead, 60 degrees
        // high, as wide as a 2400x1080 screen) are from the eye, and than the largest shake.
        float clearance = 0.6f;
        float easeOut = 2;  // 1/s: how fast the camera goes back out once the way is clear
    };
    static constexpr float kHitKmhPerSecond = 60;  // faster loss of speed than any brake: a hit
    static constexpr float kFullShakeKmh = 25;     // speed lost in a blow that shakes the most

    ChaseCamera() = default;
    explicit ChaseCamera(Settings settings) : settings_(settings) {}

    // The pose for this frame; `seconds` is the frame's unscaled time (the view keeps moving
    // while paused only if the bus does). The first call, or one after Reset, snaps behind the bus.
    // Without `solids` nothing stands in its way.
    CameraPose Follow(const GameObject& bus, float seconds, SolidSweep* solids = nullptr);
    void Reset() { initialised_ = false; }

  private:
    // The horizontal direction from the bus toward where the camera should trail.
    Vector3 WantedSide(const GameObject& bus) const;
    Vector3 Shake(const GameObject& bus, float seconds);
    // The share of the way from the point looked at out to the wanted place the camera may go.
    float Reach(const GameObject& bus, Vector3 from, Vector3 to, float seconds, SolidSweep* solids);

    Settings settings_;
    bool initialised_ = false;
    Vector3 trailingDirection_;  // horizontal unit vector from the bus to the camera
    float lastSpeedKmh_ = 0;
    float shake_ = 0;       // 0 to 1, dying away
    float shakeClock_ = 0;  // seconds since the shake began, for its wobble
    float reach_ = 1;
};

}  // namespace kerbside
