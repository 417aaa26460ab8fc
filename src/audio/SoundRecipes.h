// How each of the game's sounds is made, grouped by where it is heard. Each recipe returns a buffer
// exactly as long as the catalogue says.
#pragma once

#include "SynthKit.h"
#include "platform/SoundId.h"

namespace kerbside {

// The bus and the traffic: engine loops, brakes, tyres, doors, horn, impacts.
synth::Pcm MakeVehicleSound(SoundId sound, int rate);
// The street around: footsteps and the city's ambience.
synth::Pcm MakeStreetSound(SoundId sound, int rate);
// The screens: clicks, the tally, fanfare and sting, the countdown's tick, the menus' music.
synth::Pcm MakeScreenSound(SoundId sound, int rate);
// The menus' music, a loop of `seconds`.
synth::Pcm MakeMenuMusic(float seconds, int rate);

// Any sound of the catalogue.
synth::Pcm MakeSound(SoundId sound, int rate);

// The engine loops' firing frequency at pitch 1: the idle of a city bus's six-cylinder diesel.
inline constexpr float kEngineFiringHz = 36;

}  // namespace kerbside
