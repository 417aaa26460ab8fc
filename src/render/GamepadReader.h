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

    // Takes device added and removed events; false for any other event.
    bool Handle(const SDL_Event& event);
    GamepadDriving Read() const;

  private:
    void OpenFirst();
    SDL_GameController* controller_ = nullptr;
};

}  // namespace kerbside
