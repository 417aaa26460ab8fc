// The first SDL game controller plugged in, opened and closed as it is plugged and pulled, read
// into the frame's driving devices.
#pragma once

#include "platform/DrivingDevices.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace kerbside {

class GamepadReader {
  public:
    GamepadReader();
    ~GamepadReader();
    GamepadReader(const GamepadReader&) = delete;
    GamepadReader& operator=(const GamepadReader&) = delete;

    // SDL's game-controller button (an SDL_GameControllerButton) that holds a driving button.
    static int PadButtonOf(DrivingButton button);

    // Takes device added and removed events; false for any other event.
    bool Handle(const SDL_Event& event);
    GamepadDriving Read() const;

  private:
    void OpenFirst();
    SDL_GameController* controller_ = nullptr;
};

}  // namespace kerbside
