/*
 * Mixes tones, notes and noise into a buffer by adding to the samples already there, so sounds may
 * overlap and their sum may pass 1 until Normalise or LimitPeak scales it. Each adder turns
 * seconds into sample indices and stops at the buffer's end. FoldTail and CloseLoop shorten the
 * buffer to make it repeat, so the sounds whose tails they carry must be added first.
 */
#include "SynthKit.h"

#include <algorithm>

namespace kerbside::synth {

namespace {

constexpr int kTableSize = 4096;

const std::vector<float>& SineTable() {
    static const std::vector<float> table = [] {
        // The extra entry repeats the start of the cycle, so interpolating from index 4095 has a
        // right-hand neighbour.
        std::vector<float> t(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTau * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

}  // namespace

float Sine(double turns) {
    const std::vector<float>& table = SineTable();
    // Taking off the floor wraps negative turns too: -0.25 becomes 0.75, which is position 3072.
    const double position = (turns - std::floor(turns)) * kTableSize;
    const int index = static_cast<int>(position);
    const float within = static_cast<float>(position - index);
    return table[index] + within * (table[index + 1] - table[index]);
}

void AddTone(Pcm& pcm, float start, float hz, float gain, float attack, float decay, int partials,
             float rolloff) {
    const Cycle wave(
        partials, [rolloff](int n) { return std::pow(rolloff, static_cast<float>(n - 1)); },
        [](int) { return 0.0; });
    const int first = std::max(0, static_cast<int>(start * pcm.rate));
    const int attackSamples = std::max(1, static_cast<int>(attack * pcm.rate));
    // Past about nine time constants the tone is below the 16-bit floor.
    const int length = attackSamples + static_cast<int>(9.2f * decay * pcm.rate);
    const int last = std::min(pcm.Count(), first + length);
    // Multiplying by this once a sample gives the exponential decay without an exp() call in the
    // loop.
    const float fall = std::exp(-1.0f / (decay * pcm.rate));
    const double turnsPerSample = static_cast<double>(hz) / pcm.rate;
    float envelope = 1;
    for (int i = first; i < last; ++i) {
        const int j = i - first;
        const float level = j < attackSamples ? static_cast<float>(j) / attackSamples : (envelope *= fall);
        pcm.samples[i] += gain * level * wave.At(turnsPerSample * j);
    }
}

void AddNote(Pcm& pcm, const Cycle& wave, const NoteShape& shape, float start, float hz, float held,
             float gain) {
    const float rate = static_cast<float>(pcm.rate);
    const int first = std::max(0, static_cast<int>(start * rate));
    const int heldSamples = static_cast<int>(held * rate);
    const int releaseSamples = std::max(1, static_cast<int>(shape.release * rate));
    const int last = std::min(pcm.Count(), first + heldSamples + releaseSamples);
    const int attackSamples = std::max(1, static_cast<int>(shape.attack * rate));
    const float fall = std::exp(-1.0f / (shape.decay * rate));
    const double vibratoTurnsPerSample = static_cast<double>(shape.vibratoHz) / rate;
    // Phase steps count 2^32 as one cycle, so unsigned overflow wraps the wave by itself: 440 Hz
    // at 32000 samples a second steps by about 59 million and wraps every 72.7 samples.
    const auto increment = [&](int j) {
        const double bend = 1 + shape.vibratoDepth * Sine(vibratoTurnsPerSample * j);
        return static_cast<std::uint32_t>(4294967296.0 * hz / rate * bend);
    };
    // The vibrato is far slower than a sample: its bend is updated every 64.
    constexpr int kBendEvery = 64;
    std::uint32_t phase = 0;
    std::uint32_t step = increment(0);
    float sustain = 1;
    for (int i = first; i < last; ++i) {
        const int j = i - first;
        float level = j < attackSamples ? static_cast<float>(j) / attackSamples : (sustain *= fall);
        // The release scales whatever level the note has reached, even in mid-attack, so letting
        // go early causes no jump.
        if (j >= heldSamples) level *= 1 - static_cast<float>(j - heldSamples) / releaseSamples;
        pcm.samples[i] += gain * level * wave.AtPhase(phase);
        phase += step;
        // Only the step changes while the phase runs on, so the pitch bends without a break in the
        // wave.
        if (shape.vibratoDepth != 0 && j % kBendEvery == 0) step = increment(j);
    }
}

// The filters start afresh for each burst, but the caller's noise runs on, so successive bursts
// differ.
void AddNoiseBurst(Pcm& pcm, Noise& noise, float start, float gain, float attack, float decay, float lowHz,
                   float highHz) {
    OnePole highPass(lowHz, static_cast<float>(pcm.rate));
    OnePole lowPass(highHz, static_cast<float>(pcm.rate));
    const int first = std::max(0, static_cast<int>(start * pcm.rate));
    const int last = std::min(pcm.Count(), first + static_cast<int>((attack + 10 * decay) * pcm.rate));
    for (int i = first; i < last; ++i) {
        const float t = pcm.Time(i) - start;
        pcm.samples[i] += gain * AttackDecay(t, attack, decay) * lowPass.Low(highPass.High(noise.Next()));
    }
}

void FoldTail(Pcm& pcm, float seconds) {
    const int kept = std::min(pcm.Count(), static_cast<int>(std::lround(seconds * pcm.rate)));
    // The modulo wraps a tail longer than the loop round again; it needs at least one kept sample.
    for (int i = kept; i < pcm.Count(); ++i) pcm.samples[(i - kept) % kept] += pcm.samples[i];
    pcm.samples.resize(kept);
}

// The first sample becomes samples[kept], the one that followed the new last sample, so the repeat
// runs straight on; the weights then lead back to the original start. The result is shorter by the
// overlap, which is at most half the buffer so that the two stretches never share samples.
void CloseLoop(Pcm& pcm, float overlapSeconds) {
    const int overlap = std::min(pcm.Count() / 2, static_cast<int>(overlapSeconds * pcm.rate));
    const int kept = pcm.Count() - overlap;
    for (int i = 0; i < overlap; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(overlap);
        pcm.samples[i] = pcm.samples[i] * w + pcm.samples[kept + i] * (1 - w);
    }
    pcm.samples.resize(kept);
}

namespace {

float Loudest(const Pcm& pcm) {
    float loudest = 0;
    for (float s : pcm.samples) loudest = std::max(loudest, std::abs(s));
    return loudest;
}

void Scale(Pcm& pcm, float scale) {
    for (float& s : pcm.samples) s *= scale;
}

}  // namespace

void Normalise(Pcm& pcm, float peak) {
    const float loudest = Loudest(pcm);
    // A silent buffer stays as it is, since there is no peak to divide by.
    if (loudest > 0) Scale(pcm, peak / loudest);
}

void LimitPeak(Pcm& pcm, float peak) {
    const float loudest = Loudest(pcm);
    if (loudest > peak) Scale(pcm, peak / loudest);
}

}  // namespace kerbside::synth
