// The street's sounds: passengers' footsteps and the city heard from afar.
#include "SoundRecipes.h"
#include "engine/SoundCatalogue.h"

namespace kerbside {

namespace {

using namespace synth;

// Two steps a second, heel then toe, on pavement.
Pcm Footsteps(float seconds, int rate) {
    Pcm pcm(seconds, rate);
    Noise noise(51);
    // Each step is two bursts 0.06 s apart, the second quieter and brighter. All four draw on one
    // noise sequence, so the two steps differ slightly.
    for (float step : {0.0f, 0.5f}) {
        AddNoiseBurst(pcm, noise, step, 0.8f, 0.002f, 0.02f, 150, 2500);
        AddNoiseBurst(pcm, noise, step + 0.06f, 0.4f, 0.002f, 0.015f, 600, 5000);
    }
    Normalise(pcm, 0.5f);
    return pcm;
}

// Distant traffic (a low rumble), wind that swells and ebbs, and a few birds.
Pcm CityAmbience(float seconds, int rate) {
    constexpr float kOverlap = 0.5f;
    // The extra half second is raw material for CloseLoop, which blends it into the start and cuts
    // the buffer back to the requested length.
    Pcm pcm(seconds + kOverlap, rate);
    Noise noise(61);
    OnePole rumble(180, static_cast<float>(rate));
    OnePole windLow(900, static_cast<float>(rate));
    OnePole windHigh(250, static_cast<float>(rate));
    for (int i = 0; i < pcm.Count(); ++i) {
        const float t = pcm.Time(i);
        // One full sine over the whole buffer takes the wind's level between 0.2 and 1.
        const float swell = 0.6f + 0.4f * Sine(t / (seconds + kOverlap));
        pcm.samples[i] =
            1.5f * rumble.Low(noise.Next()) + 0.5f * swell * windLow.Low(windHigh.High(noise.Next()));
    }
    for (float at : {0.6f, 0.75f, 2.3f, 2.42f, 2.54f, 3.4f}) {
        const int first = static_cast<int>(at * rate);
        const int count = static_cast<int>(0.08f * rate);
        double phase = 0;
        for (int i = 0; i < count && first + i < pcm.Count(); ++i) {
            const float t = static_cast<float>(i) / rate;
            // The pitch glides from 3800 to 5000 Hz within a chirp, so phase is summed sample by
            // sample. Sine(t / 0.16f) covers half a turn in 0.08 s, which fades each chirp in from
            // zero and back out without a click.
            phase += (3800 + 1200 * t / 0.08f) / rate;
            pcm.samples[first + i] += 0.08f * Sine(t / 0.16f) * Sine(phase);
        }
    }
    CloseLoop(pcm, kOverlap);
    Normalise(pcm, 0.35f);
    return pcm;
}

}  // namespace

synth::Pcm MakeStreetSound(SoundId sound, int rate) {
    const float seconds = TraitsOf(sound).seconds;
    switch (sound) {
        case SoundId::Footsteps:
            return Footsteps(seconds, rate);
        case SoundId::CityAmbience:
            return CityAmbience(seconds, rate);
        default:
            return Pcm(seconds, rate);
    }
}

}  // namespace kerbside
