// The menus' music: sixteen bars in C major at 96 beats a minute, forty seconds before it repeats.
// A soft pad holds the chords, a plucked bass walks under them, an electric-piano tune with an echo
// sings over them, a bell arpeggio fills the second half and a light kit keeps time: an easy,
// unhurried street-corner feel that sits behind the menus without tiring on the tenth hearing.
#include <array>
#include <initializer_list>
#include <vector>

#include "SoundRecipes.h"

namespace kerbside {

namespace {

using namespace synth;

constexpr float kBeat = 60.0f / 96;
constexpr int kBeatsPerBar = 4;
constexpr float kBar = kBeat * kBeatsPerBar;
constexpr int kBars = 16;

float MidiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12); }

// A bar's chord: the bass's root and the pad's three notes, as MIDI notes.
struct Chord {
    int root;
    std::array<int, 3> pad;
};
constexpr Chord kC{48, {55, 60, 64}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kG{43, {55, 59, 62}},
    kEm{40, {55, 59, 64}}, kDm{38, {57, 62, 65}};
// The second half climbs away from home and the last bars lean back into the first.
constexpr std::array<Chord, kBars> kChords{kC,  kAm, kF, kG, kC,  kEm, kF, kG,
                                           kAm, kF,  kC, kG, kDm, kEm, kF, kG};

// A note of the tune: its bar, its beat within the bar, the MIDI note, how many beats it is held.
struct TuneNote {
    int bar;
    float beat;
    int note;
    float beats;
};
// Laid out one bar a line, as a score reads.
// clang-format off
constexpr TuneNote kTune[] = {
    {0, 0, 76, 1.5f}, {0, 1.5f, 77, 0.5f}, {0, 2, 79, 1}, {0, 3, 76, 1},
    {1, 0, 72, 1.5f}, {1, 1.5f, 74, 0.5f}, {1, 2, 76, 2},
    {2, 0, 77, 1}, {2, 1, 76, 0.5f}, {2, 1.5f, 74, 0.5f}, {2, 2, 72, 1}, {2, 3, 69, 1},
    {3, 0, 71, 1.5f}, {3, 1.5f, 72, 0.5f}, {3, 2, 74, 2},
    {4, 0, 76, 1.5f}, {4, 1.5f, 77, 0.5f}, {4, 2, 79, 1}, {4, 3, 84, 1},
    {5, 0, 83, 1.5f}, {5, 1.5f, 79, 0.5f}, {5, 2, 76, 2},
    {6, 0, 77, 1}, {6, 1, 81, 1}, {6, 2, 79, 0.5f}, {6, 2.5f, 77, 0.5f}, {6, 3, 76, 1},
    {7, 0, 74, 3}, {7, 3.5f, 71, 0.5f},
    {8, 0, 72, 1}, {8, 1, 76, 1}, {8, 2, 81, 1.5f}, {8, 3.5f, 79, 0.5f},
    {9, 0, 77, 1}, {9, 1, 76, 1}, {9, 2, 74, 1}, {9, 3, 72, 1},
    {10, 0, 76, 1.5f}, {10, 1.5f, 74, 0.5f}, {10, 2, 72, 1}, {10, 3, 67, 1},
    {11, 0, 71, 1}, {11, 1, 74, 1}, {11, 2, 79, 2},
    {12, 0, 77, 1.5f}, {12, 1.5f, 76, 0.5f}, {12, 2, 74, 1}, {12, 3, 77, 1},
    {13, 0, 79, 1.5f}, {13, 1.5f, 76, 0.5f}, {13, 2, 71, 2},
    {14, 0, 72, 1}, {14, 1, 74, 1}, {14, 2, 77, 1}, {14, 3, 76, 1},
    {15, 0, 74, 2.5f}, {15, 2.5f, 72, 0.5f}, {15, 3, 71, 1},
};
// clang-format on

float At(int bar, float beat) { return bar * kBar + beat * kBeat; }

// Harmonic n at `falloff` to the power n-1: the smaller, the rounder the tone.
Cycle Harmonics(int count, float falloff) {
    return Cycle(
        count, [falloff](int n) { return std::pow(falloff, static_cast<float>(n - 1)); },
        [](int) { return 0.0; });
}

// The harmonics' amplitudes from the first on, as an instrument's tone is written down.
Cycle Partials(std::initializer_list<float> amplitudes) {
    const std::vector<float> listed(amplitudes);
    return Cycle(
        static_cast<int>(listed.size()), [&listed](int n) { return listed[n - 1]; }, [](int) { return 0.0; });
}

void AddPad(Pcm& pcm) {
    const Cycle wave = Harmonics(6, 0.45f);
    for (int bar = 0; bar < kBars; ++bar)
        for (int voice = 0; voice < 3; ++voice) {
            // Each voice wavers slowly at a pace of its own, so the chord moves as an ensemble's does.
            const NoteShape shape{.attack = 0.35f,
                                  .decay = 4,
                                  .release = 0.8f,
                                  .vibratoDepth = 0.002f,
                                  .vibratoHz = 0.7f + 0.4f * voice};
            AddNote(pcm, wave, shape, At(bar, 0), MidiHz(kChords[bar].pad[voice]), kBar - 0.3f, 0.07f);
        }
}

// Root on the bar, again before the third beat, the fifth on the third, the octave on the fourth.
void AddBass(Pcm& pcm) {
    const Cycle wave = Partials({1.0f, 0.55f, 0.3f, 0.12f});
    const NoteShape shape{.attack = 0.006f, .decay = 0.5f, .release = 0.06f};
    struct Step {
        float beat;
        int above;
        float beats;
    };
    constexpr Step kSteps[] = {{0, 0, 1.4f}, {1.5f, 0, 0.4f}, {2, 7, 0.9f}, {3, 12, 0.9f}};
    for (int bar = 0; bar < kBars; ++bar)
        for (const Step& step : kSteps)
            AddNote(pcm, wave, shape, At(bar, step.beat), MidiHz(kChords[bar].root + step.above),
                    step.beats * kBeat, 0.3f);
}

// The tune repeats three quarters of a beat later, quieter each time, as if across a square.
void AddTune(Pcm& pcm) {
    Pcm tune(static_cast<float>(pcm.Count()) / pcm.rate, pcm.rate);
    const Cycle wave = Partials({1.0f, 0.4f, 0.18f, 0.1f, 0.05f});
    const NoteShape shape{.attack = 0.012f, .decay = 0.9f, .release = 0.12f, .vibratoDepth = 0.003f};
    for (const TuneNote& n : kTune)
        AddNote(tune, wave, shape, At(n.bar, n.beat), MidiHz(n.note), n.beats * kBeat - 0.04f, 0.16f);
    const int delay = static_cast<int>(0.75f * kBeat * pcm.rate);
    for (int i = delay; i < tune.Count(); ++i) tune.samples[i] += 0.3f * tune.samples[i - delay];
    for (int i = 0; i < pcm.Count(); ++i) pcm.samples[i] += tune.samples[i];
}

// Eighth notes up and down the chord, an octave over the pad, through the second half.
void AddArpeggio(Pcm& pcm) {
    const Cycle wave = Partials({1.0f, 0.0f, 0.25f});
    const NoteShape shape{.attack = 0.003f, .decay = 0.18f, .release = 0.05f};
    constexpr int kOrder[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = kBars / 2; bar < kBars; ++bar)
        for (int step = 0; step < 8; ++step)
            AddNote(pcm, wave, shape, At(bar, 0.5f * step), MidiHz(kChords[bar].pad[kOrder[step]] + 12),
                    0.4f * kBeat, 0.05f);
}

// A soft kick: a sine that drops from a thump to a low hum.
void AddKick(Pcm& pcm, float start) {
    const int first = static_cast<int>(start * pcm.rate);
    const int attack = pcm.rate / 500;
    const int last = std::min(pcm.Count(), first + static_cast<int>(0.4f * pcm.rate));
    // Both falls are exponential: one multiplication a sample each.
    const float fade = std::exp(-1.0f / (0.09f * pcm.rate));
    const float drop = std::exp(-1.0f / (0.03f * pcm.rate));
    float level = 1, sweep = 1;
    double turns = 0;
    for (int i = first; i < last; ++i) {
        const int j = i - first;
        pcm.samples[i] +=
            0.4f * (j < attack ? static_cast<float>(j) / attack : (level *= fade)) * Sine(turns);
        turns += (52 + 80 * (sweep *= drop)) / pcm.rate;
    }
}

// Kick on one and three, a brushed snare on two and four (from the fifth bar), a closed hat on
// every eighth, the off-beats a little louder.
void AddKit(Pcm& pcm) {
    Noise noise(0x5eed);
    for (int bar = 0; bar < kBars; ++bar) {
        for (float beat : {0.0f, 2.0f}) AddKick(pcm, At(bar, beat));
        if (bar >= 4)
            for (float beat : {1.0f, 3.0f}) {
                AddNoiseBurst(pcm, noise, At(bar, beat), 0.22f, 0.002f, 0.07f, 900, 6000);
                AddTone(pcm, At(bar, beat), 190, 0.08f, 0.002f, 0.05f);
            }
        for (int step = 0; step < 8; ++step)
            AddNoiseBurst(pcm, noise, At(bar, 0.5f * step), step % 2 ? 0.09f : 0.05f, 0.001f, 0.018f, 7000,
                          14000);
    }
}

}  // namespace

Pcm MakeMenuMusic(float seconds, int rate) {
    // Notes and echoes that ring past the last bar are heard over the first, as when it repeats.
    constexpr float kTailSeconds = 3;
    Pcm pcm(seconds + kTailSeconds, rate);
    AddPad(pcm);
    AddBass(pcm);
    AddTune(pcm);
    AddArpeggio(pcm);
    AddKit(pcm);
    FoldTail(pcm, seconds);
    // At the menus' gain this peak puts the music as loud as a level's sound (the capture's EBU R128
    // loudness, tools/sound-picture.sh).
    Normalise(pcm, 0.98f);
    return pcm;
}

}  // namespace kerbside
