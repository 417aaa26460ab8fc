// How each of the game's sounds is made, grouped by where it is heard. Each recipe returns a buffer
// exactly as long as the catalogue says.
#pragma once

#include "AudioMixer.h"
#include "SynthKit.h"
#include "platform/SoundId.h"
#include "platform/SoundPlayer.h"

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

// The loudest a screen's short sound (a click, a tick, a chime, the fanfare) may be. The mix is
// lifted to its loudness target, and such a sound, heard as it is wherever the listener stands,
// then stays just under full scale on its own at the default volume: a browser's audio output has
// no limiter and would clip it.
inline constexpr float kShortSoundPeak = 0.9f / (AudioMixer::kMixGain * kDefaultVolume / 100.0f);

// The engine loops' firing frequency at pitch 1: the idle of a city bus's six-cylinder diesel.
inline constexpr float kEngineFiringHz = 36;

}  // namespace kerbside
