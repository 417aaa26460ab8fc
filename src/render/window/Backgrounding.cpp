/*
 * Turns SDL's app and window events into a pause of the game's clock and a flag for having nothing
 * to draw. Lost focus or background, a full-screen ad and an upright screen are combined in
 * SetPaused, so the end of one does not lift the pause while another holds. Hiding the window sets
 * only its own flag and leaves the clock alone.
 */
#include "Backgrounding.h"

#include <SDL.h>

#include "WindowLinks.h"
#include "engine/Runtime.h"

namespace kerbside {

bool Backgrounding::Handle(Runtime& runtime, const SDL_Event& event, std::uint32_t windowId) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return SetPaused(runtime, true);
        case SDL_APP_DIDENTERFOREGROUND:
            return SetPaused(runtime, false);
        case SDL_WINDOWEVENT:
            return event.window.windowID == windowId && HandleWindowEvent(runtime, event);
        default:
            return false;
    }
}

bool Backgrounding::HandleWindowEvent(Runtime& runtime, const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return SetPaused(runtime, true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return SetPaused(runtime, false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            return false;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            hidden_ = false;
            return true;
        default:
            return false;
    }
}

bool Backgrounding::SetPaused(Runtime& runtime, bool paused) {
    // Kept apart from the other reasons, so the combined pause can be worked out again from it
    // later.
    paused_ = paused;
    const bool adShowing = ads_ && ads_->OnScreen().fullScreen != FullScreenAdKind::None;
    runtime.SetExternalPause(paused || adShowing || upright_);
    return !paused;
}

void Backgrounding::KeepPaused(Runtime& runtime) const {
    if (paused_ || upright_) runtime.SetExternalPause(true);
}

void Backgrounding::SetUpright(Runtime& runtime, bool upright) {
    if (upright == upright_) return;
    upright_ = upright;
    // Passing paused_ back in leaves it as it is.
    SetPaused(runtime, paused_);
}

}  // namespace kerbside
