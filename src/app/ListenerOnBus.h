// Puts the sound's listener where the chase camera looks from: behind and above the player's bus,
// facing the way it faces. Headless runs and captures hear the game from there; the window hands its
// own camera to the sound instead. With no bus the listener stays where it was.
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
