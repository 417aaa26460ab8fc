#include "SdlVideo.h"

#include <SDL.h>
#include <sched.h>

#include <cstdlib>
#include <string>

namespace kerbside {

namespace {

// Mesa's software renderer starts a drawing thread per processor of the machine, even when the
// process may use only a few; those extra threads then fight over the same cores. One per core
// the process may run on, unless the user chose a number.
// A browser draws through WebGL, and has no processor affinity to ask.
void MatchSoftwareRendererThreads() {
#ifndef __EMSCRIPTEN__
    cpu_set_t allowed;
    if (std::getenv("LP_NUM_THREADS") || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&allowed)).c_str(), 0);
#endif
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Start(std::string& error) {
    MatchSoftwareRendererThreads();
    // A phone's back button arrives as a key, and touches must not also move the mouse pointer
    // twice: the window reads touches as fingers and skips the mouse events SDL makes from them.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that draw where no one sees; unless asked for by
    // name (SDL_VIDEODRIVER), that is no window at all.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        error = "no display (SDL found only its " + driver + " video driver)";
        return nullptr;
    }
    // Optional: a missing controller or sensor subsystem leaves keyboard and touch driving.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

}  // namespace kerbside
