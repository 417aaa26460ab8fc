// What each of the game's sounds is: how long its buffer lasts, whether it loops, and which of the
// player's switches governs it. The synthesiser makes each buffer this long; the board times
// one-shots by it, so headless runs know what would still be heard.
#pragma once

#include "platform/SoundId.h"

namespace kerbside {

enum class SoundGroup {
    Effects,  // the world: bus, street, impacts
    Screen,   // the screens' own sounds: unplaced, and dropped rather than held by a pause
    Music,    // the menus' loop, switched apart from effects
};

struct SoundTraits {
    float seconds = 1;
    bool loop = false;
    SoundGroup group = SoundGroup::Effects;
    // Heard from where its object is; otherwise as it is, wherever the listener stands (the
    // screens, the music, the city's ambience all round).
    bool spatial = true;
};

const SoundTraits& TraitsOf(SoundId sound);

}  // namespace kerbside
