// The bus's and the traffic's sounds. Loops last whole cycles of their tones, and their noise is
// folded over the seam, so they repeat without a click.
#include <algorithm>

#include "SoundRecipes.h"
#include "engine/SoundCatalogue.h"

namespace kerbside {

namespace {

using namespace synth;

struct EngineVoice {
    float firingHz;
    int harmonics;
    float rolloffPower;  // harmonic n has amplitude 1/n^power: lower is brighter, harder working
    float noise;         // share of combustion noise
    float noiseHz;       // its brightness
};

// A diesel's note: a harmonic series at the firing frequency, with bursts of filtered noise at each
// firing. One cycle is tabulated and then read at the firing rate.
Pcm EngineLoop(const EngineVoice& voice, float seconds, int rate) {
    Noise phases(7);
    const Cycle cycle(
        voice.harmonics, [&](int n) { return 1.0f / std::pow(static_cast<float>(n), voice.rolloffPower); },
        [&](int n) { return n == 1 ? 0.0 : 0.5 * (phases.Next() + 1); });
    constexpr float kOverlap = 0.25f;
    Pcm pcm(seconds + kOverlap, rate);
    Noise noise(11);
    OnePole colour(voice.noiseHz, static_cast<float>(rate));
    for (int i = 0; i < pcm.Count(); ++i) {
        const double turns = static_cast<double>(voice.firingHz) * pcm.Time(i);
        const float rise = 0.5f + 0.5f * Sine(turns);
        const float burst = (rise * rise) * (rise * rise);
        pcm.samples[i] = cycle.At(turns) + voice.noise * burst * colour.Low(noise.Next()) * 4;
    }
    CloseLoop(pcm, kOverlap);
    Normalise(pcm, 0.8f);
    return pcm;
}

// Two reed tones a minor third apart, as a bus's air horn sounds.
Pcm Horn(float seconds, int rate) {
    Pcm pcm(seconds, rate);
    const Cycle reed(
        8, [](int n) { return std::pow(0.7f, static_cast<float>(n - 1)); }, [](int) { return 0.0; });
    for (float hz : {311.0f, 370.0f})
        for (int i = 0; i < pcm.Count(); ++i)
            pcm.samples[i] += reed.At(static_cast<double>(hz) * pcm.Time(i));
    Normalise(pcm, 0.8f);
    return pcm;
}

// A reversing alarm: half a second of tone, half a second of silence.
Pcm ReverseBeep(float seconds, int rate) {
    Pcm pcm(seconds, rate);
    AddTone(pcm, 0, 1000, 0.6f, 0.005f, 0.15f, 3, 0.3f);
    for (int i = pcm.Count() / 2; i < pcm.Count(); ++i) pcm.samples[i] = 0;
    return pcm;
}

// Rubber scrubbing the road: a wavering band near 900 Hz over hiss.
Pcm TyreSqueal(float seconds, int rate) {
    constexpr float kOverlap = 0.2f;
    Pcm pcm(seconds + kOverlap, rate);
    Noise noise(23);
    OnePole lowPass(3000, static_cast<float>(rate));
    double phase = 0;
    for (int i = 0; i < pcm.Count(); ++i) {
        const float t = pcm.Time(i);
        const float hz = 900 + 60 * Sine(3.0 * t) + 25 * Sine(7.0 * t + 0.3);
        phase += hz / rate;
        pcm.samples[i] = 0.6f * Sine(phase) + 0.3f * Sine(2 * phase) + 0.25f * lowPass.Low(noise.Next());
    }
    CloseLoop(pcm, kOverlap);
    Normalise(pcm, 0.6f);
    return pcm;
}

Pcm Hiss(float seconds, int rate, std::uint32_t seed, float attack, float decay, float lowHz, float highHz) {
    Pcm pcm(seconds, rate);
    Noise noise(seed);
    AddNoiseBurst(pcm, noise, 0, 1, attack, decay, lowHz, highHz);
    Normalise(pcm, 0.7f);
    return pcm;
}

// A ratchet's clicks followed by a short blast of air.
Pcm ParkingBrake(float seconds, int rate) {
    Pcm pcm(seconds, rate);
    Noise noise(31);
    for (int click = 0; click < 4; ++click)
        AddNoiseBurst(pcm, noise, click * 0.04f, 1, 0.001f, 0.006f, 1500, 6000);
    AddNoiseBurst(pcm, noise, 0.18f, 0.6f, 0.01f, 0.08f, 2500, 9000);
    Normalise(pcm, 0.7f);
    return pcm;
}

// A dull blow: a falling low tone with a short knock on top.
Pcm Thud(float seconds, int rate) {
    Pcm pcm(seconds, rate);
    Noise noise(41);
    double phase = 0;
    for (int i = 0; i < pcm.Count(); ++i) {
        const float t = pcm.Time(i);
        phase += (55 + 60 * std::exp(-t / 0.05f)) / rate;
        pcm.samples[i] = AttackDecay(t, 0.002f, 0.09f) * Sine(phase);
    }
    AddNoiseBurst(pcm, noise, 0, 0.5f, 0.001f, 0.02f, 100, 1500);
    Normalise(pcm, 0.9f);
    return pcm;
}

// Metal and stone breaking: a thud under a scatter of cracks.
Pcm Crunch(float seconds, int rate) {
    Pcm pcm = Thud(seconds, rate);
    Noise noise(43);
    for (int crack = 0; crack < 18; ++crack) {
        const float at = 0.5f * (noise.Next() + 1) * 0.4f;
        AddNoiseBurst(pcm, noise, at, 0.5f + 0.4f * noise.Next(), 0.001f, 0.015f, 800, 7000);
    }
    AddNoiseBurst(pcm, noise, 0, 0.4f, 0.005f, 0.2f, 200, 2500);
    Normalise(pcm, 0.9f);
    return pcm;
}

// Ding-dong: two bell tones, as a bus's door chime.
Pcm DoorChime(float seconds, int rate) {
    Pcm pcm(seconds, rate);
    AddTone(pcm, 0, 659, 0.6f, 0.004f, 0.35f, 3, 0.3f);
    AddTone(pcm, 0.35f, 523, 0.6f, 0.004f, 0.45f, 3, 0.3f);
    Normalise(pcm, 0.6f);
    return pcm;
}

}  // namespace

synth::Pcm MakeVehicleSound(SoundId sound, int rate) {
    const float seconds = TraitsOf(sound).seconds;
    switch (sound) {
        case SoundId::EngineIdle:
            return EngineLoop({kEngineFiringHz, 14, 1.3f, 0.25f, 600}, seconds, rate);
        case SoundId::EngineLoad:
            return EngineLoop({kEngineFiringHz, 20, 1.0f, 0.45f, 1200}, seconds, rate);
        case SoundId::EngineHigh:
            return EngineLoop({kEngineFiringHz, 24, 0.85f, 0.55f, 2200}, seconds, rate);
        case SoundId::TrafficEngine:
            return EngineLoop({50, 12, 1.2f, 0.35f, 1500}, seconds, rate);
        case SoundId::AirBrake:
            return Hiss(seconds, rate, 13, 0.02f, 0.3f, 2000, 9000);
        case SoundId::DoorHiss:
            return Hiss(seconds, rate, 17, 0.02f, 0.3f, 1500, 8000);
        case SoundId::ParkingBrake:
            return ParkingBrake(seconds, rate);
        case SoundId::ReverseBeep:
            return ReverseBeep(seconds, rate);
        case SoundId::TyreSqueal:
            return TyreSqueal(seconds, rate);
        case SoundId::DoorChime:
            return DoorChime(seconds, rate);
        case SoundId::Thud:
            return Thud(seconds, rate);
        case SoundId::Crunch:
            return Crunch(seconds, rate);
        case SoundId::Horn:
            return Horn(seconds, rate);
        default:
            return Pcm(seconds, rate);
    }
}

}  // namespace kerbside
