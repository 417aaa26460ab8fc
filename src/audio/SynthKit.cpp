#include "SynthKit.h"

#include <algorithm>

namespace kerbside::synth {

namespace {

constexpr int kTableSize = 4096;

const std::vector<float>& SineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTau * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

}  // namespace

float Sine(double turns) {
    const std::vector<float>& table = SineTable();
    const double position = (turns - std::floor(turns)) * kTableSize;
    const int index = static_cast<int>(position);
    const float within = static_cast<float>(position - index);
    return table[index] + within * (table[index + 1] - table[index]);
}

void AddTone(Pcm& pcm, float start, float hz, float gain, float attack, float decay, int partials,
             float rolloff) {
    const int first = std::max(0, static_cast<int>(start * pcm.rate));
    // Past about twelve time constants the tone is below the 16-bit floor.
    const int last = std::min(pcm.Count(), first + static_cast<int>((attack + 12 * decay) * pcm.rate));
    for (int i = first; i < last; ++i) {
        const float t = pcm.Time(i) - start;
        float sum = 0;
        float amplitude = 1;
        for (int k = 1; k <= partials; ++k, amplitude *= rolloff)
            sum += amplitude * Sine(static_cast<double>(hz) * k * t);
        pcm.samples[i] += gain * AttackDecay(t, attack, decay) * sum;
    }
}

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

void CloseLoop(Pcm& pcm, float overlapSeconds) {
    const int overlap = std::min(pcm.Count() / 2, static_cast<int>(overlapSeconds * pcm.rate));
    const int kept = pcm.Count() - overlap;
    for (int i = 0; i < overlap; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(overlap);
        pcm.samples[i] = pcm.samples[i] * w + pcm.samples[kept + i] * (1 - w);
    }
    pcm.samples.resize(kept);
}

void Normalise(Pcm& pcm, float peak) {
    float loudest = 0;
    for (float s : pcm.samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : pcm.samples) s *= scale;
}

}  // namespace kerbside::synth
