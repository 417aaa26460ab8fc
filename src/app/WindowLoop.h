// The window mode's frames, one at a time: the desktop calls them in a loop, a browser page from
// its animation frames (a page must return to the browser between frames to be drawn at all).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "BrowserQuit.h"
#include "render/GameWindow.h"
#include "session/GameSession.h"

namespace kerbside {

class WindowLoop {
  public:
    WindowLoop(GameSession& session, GameWindow& window);

    // Input, one step of the game, and its drawing. False once the player has quit (never in a
    // browser: see BrowserQuit).
    bool Frame();
    // Game frames to run for each one the window runs (a replay watched at 4x); one when unset.
    void SetSpeed(std::function<int()> speed) { speed_ = std::move(speed); }
    // Desktop: while the screen would stay as it is, sleeps on SDL's event queue (any input wakes
    // it at once) until its next change, if that comes after `earliest`, the next frame's time.
    void Rest(std::chrono::steady_clock::time_point earliest);
    // Until when the screen would stay as it is, if nothing the player does comes first; none
    // while the game has work of its own to show sooner.
    std::optional<std::chrono::steady_clock::time_point> QuietUntil();
    // A browser page's loop was put to sleep for this long: run as frames, like a rest.
    void Slept(std::chrono::steady_clock::duration slept) { rested_ += slept; }

  private:
    // Notes the start-up milestones once each, for the benchmarks, and tells the page of each scene.
    void CheckMilestones();

    GameSession& session_;
    GameWindow& window_;
    std::chrono::steady_clock::time_point last_;
    double owed_ = 0;  // real seconds not yet run as frames (less than none: run ahead)
    // Rested since the last frame: the game's clock runs through a rest, unlike through a stall.
    std::chrono::steady_clock::duration rested_{};
    BrowserQuit quit_;
    bool firstFrameNoted_ = false;
    bool menuNoted_ = false;
    std::string lastScene_;
    std::function<int()> speed_;
};

}  // namespace kerbside
