// The game headless with its mix rendered through OpenAL Soft's loopback device: a real session,
// booted and taken into a level, whose sound each test records and measures (loudness, the strength
// of a frequency, the engine's fundamental, the balance between the channels).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIButton.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"
#include "session/GameSession.h"
#include "session/PlayerBusSearch.h"

namespace kerbside::test {

struct Stereo {
    std::vector<float> left, right;  // -1 to 1
    int rate = AudioOutput::kLoopbackRate;

    std::vector<float> Mono() const {
        std::vector<float> mono(left.size());
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (left[i] + right[i]);
        return mono;
    }
};

inline double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

// The strength of one frequency (a Hann-windowed single-bin Fourier sum), scaled to the sine's amplitude.
inline double Strength(const std::vector<float>& samples, int rate, double hz) {
    double re = 0, im = 0, weights = 0;
    const double step = 2 * std::numbers::pi * hz / rate;
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1));
        re += w * samples[i] * std::cos(step * i);
        im += w * samples[i] * std::sin(step * i);
        weights += w;
    }
    return 2 * std::sqrt(re * re + im * im) / weights;
}

// The strongest frequency between `low` and `high` Hz, in half-hertz steps, after averaging the
// samples down to 6 kHz (the engine's fundamental lies far below that).
inline double StrongestBetween(const std::vector<float>& samples, int rate, double low, double high) {
    constexpr int kDown = 8;
    std::vector<float> reduced(samples.size() / kDown);
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        float sum = 0;
        for (int k = 0; k < kDown; ++k) sum += samples[i * kDown + k];
        reduced[i] = sum / kDown;
    }
    double best = low, bestStrength = -1;
    for (double hz = low; hz <= high; hz += 0.5) {
        const double s = Strength(reduced, rate / kDown, hz);
        if (s > bestStrength) bestStrength = s, best = hz;
    }
    return best;
}

// Loudness of the sound above `hz`: the hiss of air and doors, far above engine notes.
inline double HighBandRms(const std::vector<float>& samples, int rate, double hz) {
    const double a = std::exp(-2 * std::numbers::pi * hz / rate);
    double low = 0, sum = 0;
    for (float s : samples) {
        low = (1 - a) * s + a * low;
        const double high = s - low;
        sum += high * high;
    }
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

// Integrated loudness in LUFS as an EBU R128 meter gives it (ITU-R BS.1770): both channels
// K-weighted, in 400 ms blocks a quarter apart, gated at -70 LUFS and then 10 LU under the blocks' mean.
inline double IntegratedLoudness(const Stereo& sound) {
    // The K-weighting's two biquads at 48 kHz, the loopback's rate: a high shelf, then a high-pass.
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Next(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    std::vector<double> power(sound.left.size(), 0.0);
    for (const std::vector<float>* channel : {&sound.left, &sound.right}) {
        Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                     0.73248077421585};
        Biquad highPass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
        for (std::size_t i = 0; i < power.size(); ++i) {
            const double k = highPass.Next(shelf.Next((*channel)[i]));
            power[i] += k * k;
        }
    }
    const std::size_t block = static_cast<std::size_t>(0.4 * sound.rate), hop = block / 4;
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= power.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / block);
    }
    const auto lufs = [](double meanPower) { return -0.691 + 10 * std::log10(meanPower); };
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : blocks)
            if (lufs(p) > gate) sum += p, ++count;
        return count ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70);
    return ungated > 0 ? lufs(gatedMean(lufs(ungated) - 10)) : -70;
}

class LoopbackFixture : public ::testing::Test {
  public:
    static constexpr double kSilence = 1e-4;

    void SetUp() override {
        SessionOptions options;
        options.echoLog = false;
        options.adsOutcomes = adsOutcomes;
        session = std::make_unique<GameSession>(options);
        std::string error;
        mix = session->CaptureMix(error);
        ASSERT_NE(mix, nullptr) << error;
        ASSERT_TRUE(session->Boot());
        Frames(120);
    }

    Runtime& Engine() { return session->Engine(); }

    void Frames(int count) {
        std::vector<std::int16_t> discard;
        for (int i = 0; i < count; ++i) {
            Engine().RunFrame(kFrameTicks60);
            mix->Render(kSamplesPerFrame, discard);
        }
    }

    Stereo Capture(double seconds) {
        Stereo out;
        std::vector<std::int16_t> frame;
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            Engine().RunFrame(kFrameTicks60);
            mix->Render(kSamplesPerFrame, frame);
            for (std::size_t s = 0; s + 1 < frame.size(); s += 2) {
                out.left.push_back(frame[s] / 32768.0f);
                out.right.push_back(frame[s + 1] / 32768.0f);
            }
        }
        return out;
    }

    // Level 2 with the city bus: its countdown runs at once, without level 1's help panel.
    void StartLevel() {
        Progress::run.chosenVehicle = 0;
        Progress::Of(session->Engine()).SetCurrentLevel(2);
        Engine().Scenes().Load("MainGameScene");
        Frames(30);
        GameObject* found = PlayerBusSearch().PlayerBus(Engine());
        ASSERT_NE(found, nullptr);
        bus = found->GetComponent<VehicleController>();
        ASSERT_NE(bus, nullptr);
    }

    void PressButtonOn(const char* objectName) {
        GameObject* object = Engine().Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        UIButton* button = object->GetComponent<UIButton>();
        ASSERT_NE(button, nullptr) << objectName;
        ASSERT_TRUE(Engine().Press(*button)) << objectName;
    }

    std::size_t LogLinesWith(const std::string& text) const {
        std::size_t count = 0;
        for (const LogLine& line : session->Log().Lines())
            if (line.text.find(text) != std::string::npos) ++count;
        return count;
    }

    static constexpr int kSamplesPerFrame = AudioOutput::kLoopbackRate / 60;
    std::vector<std::string> adsOutcomes;
    std::unique_ptr<GameSession> session;
    AudioSystem* mix = nullptr;
    VehicleController* bus = nullptr;
};

}  // namespace kerbside::test
