/*
 * Holds at most one open controller and turns its state into a GamepadDriving on request. The
 * constructor takes a pad that is already plugged in, and Handle then follows device events to
 * take or replace one. One button table serves both Read and PadButtonOf, so the two agree.
 */
#include "GamepadReader.h"

#include <SDL.h>

#include <utility>

namespace kerbside {

namespace {

// The signed range is lopsided, so each side has its own divisor: -32768 gives exactly -1 and
// 32767 exactly 1.
float Normalised(Sint16 value) { return value < 0 ? value / 32768.0f : value / 32767.0f; }

constexpr std::pair<DrivingButton, SDL_GameControllerButton> kButtons[] = {
    {DrivingButton::Handbrake, SDL_CONTROLLER_BUTTON_A},
    {DrivingButton::Horn, SDL_CONTROLLER_BUTTON_LEFTSTICK},
};

}  // namespace

int GamepadReader::PadButtonOf(DrivingButton button) {
    for (const auto& [driving, padButton] : kButtons)
        if (driving == button) return padButton;
    return SDL_CONTROLLER_BUTTON_INVALID;
}

GamepadReader::GamepadReader() { OpenFirst(); }

GamepadReader::~GamepadReader() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void GamepadReader::OpenFirst() {
    // A pad that fails to open leaves the pointer null, and the loop tries the next.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
}

bool GamepadReader::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (!controller_) OpenFirst();
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // The pad removed may be another one, so the held pad is closed only once it is detached.
        if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
            SDL_GameControllerClose(controller_);
            controller_ = nullptr;
            OpenFirst();
        }
        return true;
    }
    return false;
}

GamepadDriving GamepadReader::Read() const {
    if (!controller_) return {};
    GamepadDriving pad;
    pad.connected = true;
    pad.leftStickX = Normalised(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
    pad.rightTrigger = Normalised(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    pad.leftTrigger = Normalised(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    for (const auto& [button, padButton] : kButtons)
        pad.buttons.Set(button, SDL_GameControllerGetButton(controller_, padButton) != 0);
    return pad;
}

}  // namespace kerbside
