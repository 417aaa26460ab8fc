// Which view the 3D scene is drawn from this frame: a walker out and about sees through its own
// camera; otherwise the view trails the player's bus (the chase camera) or sits in its driver's
// seat (the C key); with neither, the scene's own camera (a menu's view of its street), or else a
// fixed view over the scene.
#pragma once

#include <cstdint>

#include "BackdropBudget.h"
#include "CameraView.h"
#include "ChaseCamera.h"
#include "platform/Ref.h"

namespace kerbside {

class Camera;
class GameObject;
class PlayerBusLink;
class Runtime;
class SolidSweep;

class CameraChoice {
  public:
    explicit CameraChoice(PlayerBusLink* buses, SolidSweep* solids = nullptr)
        : buses_(buses), solids_(solids) {}

    // Chooses the view for this frame; `seconds` of real time move the chase camera on.
    // `sceneCamera`, the scene's live Camera if it has one, is seen through when nothing is followed.
    void Choose(Runtime& runtime, float seconds, const Camera* sceneCamera = nullptr);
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
    // What the backdrop may cost at the window's size: every frame at full scale without one.
    BackdropBudget Backdrop(const Camera* sceneCamera, WindowSize drawable) const;

  private:
    // The scene's own camera while nothing is followed (a menu's backdrop), else null.
    const Camera* BackdropCamera(const Camera* sceneCamera) const;
    CameraView Follow(const GameObject& bus, float seconds);
    static CameraView SceneView(const Camera& camera);
    // WalkerEye, searched for again only when the scene's structure may have changed: a walk of the
    // whole scene every frame costs the idle menu more than its picture does.
    const GameObject* KnownWalkerEye(const Runtime& runtime);

    PlayerBusLink* buses_;
    SolidSweep* solids_;
    ChaseCamera chase_;
    Ref<const GameObject> followed_;
    CameraView view_;
    bool busShown_ = false;
    bool walkerShown_ = false;
    bool cockpit_ = false;
    bool wasCockpit_ = false;
    const GameObject* walkerEye_ = nullptr;
    std::uint64_t walkerSearchedAt_ = 0;  // the structure version of the last search; 0: none yet
};

}  // namespace kerbside
