#include "SdlVideo.h"

#include <SDL.h>

namespace kerbside {

std::unique_ptr<SdlVideo> SdlVideo::Start(std::string& error) {
    // A phone's back button arrives as a key, and touches must not also move the mouse pointer
    // twice: the window reads touches as fingers and skips the mouse events SDL makes from them.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Optional: a missing controller or sensor subsystem leaves keyboard and touch driving.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

}  // namespace kerbside
