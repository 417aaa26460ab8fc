#include "SoundCatalogue.h"

#include <array>

namespace kerbside {

namespace {

using enum SoundGroup;

// Loops last a whole number of their own cycles so that they join without a click.
constexpr std::array<SoundTraits, kSoundCount> kTraits{{
    {1.0f, true, Effects},          // engine-idle
    {1.0f, true, Effects},          // engine-load
    {1.0f, true, Effects},          // engine-high
    {1.2f, false, Effects},         // air-brake
    {0.5f, false, Effects},         // parking-brake
    {1.0f, true, Effects},          // reverse-beep
    {1.0f, true, Effects},          // tyre-squeal
    {0.9f, false, Effects},         // door-hiss
    {1.0f, false, Effects},         // door-chime
    {1.0f, true, Effects},          // footsteps
    {0.5f, false, Effects},         // thud
    {0.8f, false, Effects},         // crunch
    {1.0f, true, Effects},          // horn
    {1.0f, true, Effects},          // traffic-engine
    {4.0f, true, Effects},          // city-ambience
    {0.06f, false, Screen, false},  // click
    {0.05f, false, Screen, false},  // tally-tick
    {1.2f, false, Screen, false},   // tally-chime
    {2.0f, false, Screen, false},   // fanfare
    {1.6f, false, Screen, false},   // fail-sting
    {0.12f, false, Screen, false},  // warning-tick
    {8.0f, true, Music, false},     // menu-music
}};

}  // namespace

const SoundTraits& TraitsOf(SoundId sound) { return kTraits[static_cast<std::size_t>(sound)]; }

}  // namespace kerbside
