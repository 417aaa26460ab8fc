// Sleeping on SDL's event queue rather than on the clock: any event (a tap, a key, the window
// shown again) ends the sleep at once and stays queued for the next frame's input, so a screen
// that rests between its pictures still answers the player within a frame.
#pragma once

#include <chrono>

namespace kerbside {

// Sleeps until `until` or the next event, whichever comes first; how long it slept.
std::chrono::steady_clock::duration RestUntilEvent(std::chrono::steady_clock::time_point until);

}  // namespace kerbside
