// The window's way to the player's bus: the live VehicleController that the player drives, kept
// by handle and looked for again only now and then while there is none.
#pragma once

#include "physics/VehicleController.h"
#include "platform/Ref.h"
#include "render/window/WindowLinks.h"

namespace kerbside {

class PlayerBusSearch final : public PlayerBusLink {
  public:
    GameObject* PlayerBus(Runtime& runtime) override;

  private:
    Ref<VehicleController> bus_;
    int searchCooldown_ = 0;
};

}  // namespace kerbside
