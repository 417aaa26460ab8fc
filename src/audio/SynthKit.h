// The few building blocks the game's sounds are made of: a seeded noise source, one-pole filters,
// envelopes and a buffer that mixes timed notes. Everything is deterministic, so a sound is the same
// on every run and every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace kerbside::synth {

inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

// sin(2 pi turns) from a table: the sounds need millions of sines and no more than 16-bit accuracy.
float Sine(double turns);

// One cycle of a periodic wave, tabulated once and then read at any frequency: a sum of harmonics
// costs one table read a sample instead of one sine per harmonic.
class Cycle {
  public:
    // Harmonic n (from 1) has amplitude `amplitude(n)` and starts at phase `phase(n)` turns.
    template <class Amplitude, class Phase>
    Cycle(int harmonics, Amplitude amplitude, Phase phase) : table_(kSize + 1, 0.0f) {
        for (int n = 1; n <= harmonics; ++n) {
            const float a = amplitude(n);
            const double p = phase(n);
            for (int i = 0; i <= kSize; ++i) table_[i] += a * Sine(p + static_cast<double>(n) * i / kSize);
        }
    }
    float At(double turns) const {
        const double position = (turns - std::floor(turns)) * kSize;
        const int index = static_cast<int>(position);
        const float within = static_cast<float>(position - index);
        return table_[index] + within * (table_[index + 1] - table_[index]);
    }
    // The same at a phase where 2^32 is a whole cycle: a long note's inner loop, free of floor().
    float AtPhase(std::uint32_t phase) const {
        const std::uint32_t index = phase >> kFractionBits;
        const float within = static_cast<float>(phase & kFractionMask) * (1.0f / (kFractionMask + 1.0f));
        return table_[index] + within * (table_[index + 1] - table_[index]);
    }

  private:
    static constexpr int kSize = 2048;
    static constexpr int kFractionBits = 32 - 11;
    static_assert(kSize == 1 << (32 - kFractionBits));
    static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    std::vector<float> table_;
};

// One-pole low-pass at `cutoffHz`; High() gives the matching high-pass of the same input.
class OnePole {
  public:
    OnePole(float cutoffHz, float sampleRate) : a_(1 - std::exp(-kTau * cutoffHz / sampleRate)) {}
    float Low(float in) { return state_ += a_ * (in - state_); }
    float High(float in) { return in - Low(in); }

  private:
    float a_;
    float state_ = 0;
};

// Rises linearly over `attack` seconds, then falls exponentially with time constant `decay`.
inline float AttackDecay(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A mono buffer of `seconds` at `rate` samples a second.
struct Pcm {
    int rate = 0;
    std::vector<float> samples;

    Pcm(float seconds, int sampleRate)
        : rate(sampleRate), samples(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f) {}
    int Count() const { return static_cast<int>(samples.size()); }
    float Time(int i) const { return static_cast<float>(i) / static_cast<float>(rate); }
};

// Adds a decaying tone of `partials` (multiples of `hz`, each `rolloff` times the one before) from
// `start` seconds on.
void AddTone(Pcm& pcm, float start, float hz, float gain, float attack, float decay, int partials = 1,
             float rolloff = 0.5f);
// How a held note sounds over time: it rises over `attack` seconds, falls with time constant
// `decay` while held, then fades to nothing over `release` seconds once let go. A slow vibrato of
// `vibratoDepth` (a fraction of the pitch) at `vibratoHz` makes a sung line.
struct NoteShape {
    float attack = 0.01f;
    float decay = 1;
    float release = 0.1f;
    float vibratoDepth = 0;
    float vibratoHz = 5;
};
// Adds `wave` held for `held` seconds from `start` on, at `hz`; the note ends with its release,
// so a long piece costs only the notes' own lengths.
void AddNote(Pcm& pcm, const Cycle& wave, const NoteShape& shape, float start, float hz, float held,
             float gain);
// Adds filtered noise shaped by an attack-decay envelope, from `start` on.
void AddNoiseBurst(Pcm& pcm, Noise& noise, float start, float gain, float attack, float decay, float lowHz,
                   float highHz);
// Adds everything past `seconds` onto the start and drops it: the tails of notes that ring past
// the end of a loop are heard at its start, as they would be when it repeats.
void FoldTail(Pcm& pcm, float seconds);
// Folds the last `overlapSeconds` of the buffer into its start and drops them, so a loop of noise
// joins without a click.
void CloseLoop(Pcm& pcm, float overlapSeconds);
// Scales the buffer so that its loudest sample is `peak`.
void Normalise(Pcm& pcm, float peak);
// Scales the buffer down, if need be, so that its loudest sample is at most `peak`.
void LimitPeak(Pcm& pcm, float peak);

}  // namespace kerbside::synth
