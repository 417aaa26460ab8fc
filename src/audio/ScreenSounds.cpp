// The screens' sounds: short ticks and clicks, the tally's chime, a fanfare and a sting; the
// menus' music has a file of its own.
#include "SoundRecipes.h"
#include "engine/SoundCatalogue.h"

namespace kerbside {

namespace {

using namespace synth;

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

Pcm Tick(float seconds, int rate, float hz, float decay) {
    Pcm pcm(seconds, rate);
    AddTone(pcm, 0, hz, 0.7f, 0.001f, decay, 2, 0.3f);
    return pcm;
}

// A small bell: inharmonic partials dying away at different rates.
Pcm Chime(float seconds, int rate) {
    Pcm pcm(seconds, rate);
    const float hz = NoteHz(15);  // C6
    AddTone(pcm, 0, hz, 0.5f, 0.002f, 0.4f);
    AddTone(pcm, 0, hz * 2.76f, 0.2f, 0.002f, 0.15f);
    AddTone(pcm, 0, hz * 5.4f, 0.1f, 0.002f, 0.06f);
    Normalise(pcm, 0.6f);
    return pcm;
}

// Notes of `partials` harmonics, each (start, semitones from A4, length).
struct Note {
    float start;
    int semitones;
    float decay;
};

Pcm Melody(float seconds, int rate, std::initializer_list<Note> notes, int partials, float peak) {
    Pcm pcm(seconds, rate);
    for (const Note& note : notes)
        AddTone(pcm, note.start, NoteHz(note.semitones), 0.5f, 0.01f, note.decay, partials, 0.55f);
    Normalise(pcm, peak);
    return pcm;
}

// Rising C major arpeggio ending on a held chord.
Pcm Fanfare(float seconds, int rate) {
    return Melody(seconds, rate,
                  {{0.0f, 3, 0.12f},
                   {0.15f, 7, 0.12f},
                   {0.3f, 10, 0.12f},
                   {0.45f, 15, 0.5f},
                   {0.45f, 10, 0.5f},
                   {0.45f, 7, 0.5f}},
                  5, 0.8f);
}

// Falling minor notes, low and slow.
Pcm FailSting(float seconds, int rate) {
    return Melody(seconds, rate, {{0.0f, -2, 0.2f}, {0.3f, -5, 0.2f}, {0.6f, -9, 0.5f}, {0.6f, -14, 0.5f}}, 4,
                  0.7f);
}

}  // namespace

synth::Pcm MakeScreenSound(SoundId sound, int rate) {
    const float seconds = TraitsOf(sound).seconds;
    switch (sound) {
        case SoundId::Click:
            return Tick(seconds, rate, 2200, 0.008f);
        case SoundId::TallyTick:
            return Tick(seconds, rate, 3100, 0.006f);
        case SoundId::WarningTick:
            return Tick(seconds, rate, 1500, 0.03f);
        case SoundId::TallyChime:
            return Chime(seconds, rate);
        case SoundId::Fanfare:
            return Fanfare(seconds, rate);
        case SoundId::FailSting:
            return FailSting(seconds, rate);
        case SoundId::MenuMusic:
            return MakeMenuMusic(seconds, rate);
        default:
            return Pcm(seconds, rate);
    }
}

}  // namespace kerbside
