// The window's way to the player's bus: finds it (the live VehicleController that the player
// drives), moves the chase camera or the cockpit view with it, and hands the window's gamepad and
// on-screen controls to the physics system's driving controls.
#pragma once

#include "physics/ChaseCamera.h"
#include "physics/PhysicsSystem.h"
#include "physics/VehicleController.h"
#include "platform/Ref.h"
#include "render/WindowLinks.h"

namespace kerbside {

class WindowDrivingLink final : public DrivingLink {
  public:
    explicit WindowDrivingLink(PhysicsSystem& physics) : physics_(physics) {}

    GameObject* PlayerBus(Runtime& runtime) override;
    CameraView Follow(const GameObject& bus, bool cockpit, float seconds) override;
    void WriteDevices(const DrivingDevices& devices) override;

  private:
    PhysicsSystem& physics_;
    ChaseCamera chase_;
    Ref<VehicleController> bus_;
    int searchCooldown_ = 0;
    bool wasCockpit_ = false;
};

}  // namespace kerbside
