// Which view the 3D scene is drawn from this frame: a walker out and about sees through its own
// camera; otherwise the view trails the player's bus (the chase camera) or sits in its driver's
// seat (the C key); with neither, the scene's own camera (a menu's stage), or a fixed view over
// the scene when it has none.
#pragma once

#include "CameraView.h"
#include "ChaseCamera.h"
#include "platform/Ref.h"

namespace kerbside {

class GameObject;
class PlayerBusLink;
class Runtime;

class CameraChoice {
  public:
    explicit CameraChoice(PlayerBusLink* buses) : buses_(buses) {}

    // Chooses the view for this frame; `seconds` of real time move the chase camera on.
    void Choose(Runtime& runtime, float seconds);
    // Between the chase and the cockpit view; only while the bus is shown.
    void ToggleCockpit() { cockpit_ = busShown_ && !cockpit_; }

    const CameraView& View() const { return view_; }
    // The view follows the player's bus (its driving controls belong on screen).
    bool BusShown() const { return busShown_; }
    // The view is a walker's (the walker's controls belong on screen).
    bool WalkerShown() const { return walkerShown_; }
    // A walker out and about (a live character controller with a "Camera" child): its camera.
    static const GameObject* WalkerEye(const Runtime& runtime);
    bool Cockpit() const { return cockpit_; }
    // How often a scene camera's view is drawn again while only the 3D scene moves; 0: every frame.
    float RedrawsPerSecond() const { return redrawsPerSecond_; }

  private:
    CameraView Follow(const GameObject& bus, float seconds);
    // The first live scene camera's view, or the fixed view over the scene.
    CameraView SceneView(const Runtime& runtime);

    PlayerBusLink* buses_;
    ChaseCamera chase_;
    Ref<const GameObject> followed_;
    CameraView view_;
    bool busShown_ = false;
    bool walkerShown_ = false;
    bool cockpit_ = false;
    bool wasCockpit_ = false;
    float redrawsPerSecond_ = 0;
};

}  // namespace kerbside
