// Whether the game is out of the player's sight: the app in the background or the window without
// focus pauses the game's clock; a minimised or hidden window only has nothing to draw. The store
// commits every write as it happens, so going to the background has nothing to save. A full-screen
// ad keeps its own pause when the app comes back.
#pragma once

#include <cstdint>

union SDL_Event;

namespace kerbside {

class AdLink;
class Runtime;

class Backgrounding {
  public:
    explicit Backgrounding(AdLink* ads) : ads_(ads) {}

    // Takes the app's background notices and the window's focus and visibility events; true when
    // the window must be drawn afresh.
    bool Handle(Runtime& runtime, const SDL_Event& event, std::uint32_t windowId);
    // Nothing to draw: in the background, minimised or hidden.
    bool Backgrounded() const { return paused_ || hidden_; }
    // The game's clock stands because of the background or lost focus.
    bool Paused() const { return paused_; }
    // Holds the pause against an ad that lifts its own on closing while the app is away.
    void KeepPaused(Runtime& runtime) const;
    // A portrait screen: the game waits behind the page asking to turn the phone.
    void SetUpright(Runtime& runtime, bool upright);
    bool Upright() const { return upright_; }

  private:
    bool SetPaused(Runtime& runtime, bool paused);
    bool HandleWindowEvent(Runtime& runtime, const SDL_Event& event);

    AdLink* ads_;
    bool paused_ = false;
    bool hidden_ = false;
    bool upright_ = false;
};

}  // namespace kerbside
