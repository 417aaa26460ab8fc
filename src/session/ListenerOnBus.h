// Puts the sound's listener where the chase camera looks from: behind and above the player's bus,
// facing the way it faces. Headless runs hear the game from there; a window sets its own camera as
// the listener instead, and the session then takes this out. With no bus the listener stays put.
#pragma once

#include "PlayerBusSearch.h"
#include "engine/EngineSystem.h"

namespace kerbside {

class ListenerOnBus final : public EngineSystem {
  public:
    void EndFrame(Runtime& runtime) override;

  private:
    PlayerBusSearch bus_;
};

}  // namespace kerbside
