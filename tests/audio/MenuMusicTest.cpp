// The menus' music as made at start: a piece long enough not to tire, that never falls silent,
// never clips, keeps low voices and high ones going in every bar, and joins its own start smoothly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "LoopbackFixture.h"
#include "audio/SoundBank.h"
#include "audio/SoundRecipes.h"
#include "engine/SoundCatalogue.h"

namespace kerbside::test {

namespace {

constexpr int kRate = SoundBank::kRate;

// The loudness below `hz`, by a one-pole low-pass: the bass and the kick.
double LowBandRms(const std::vector<float>& samples, double hz) {
    const double a = std::exp(-2 * std::numbers::pi * hz / kRate);
    double low = 0, sum = 0;
    for (float s : samples) {
        low = (1 - a) * s + a * low;
        sum += low * low;
    }
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

class MenuMusicTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { music = new synth::Pcm(MakeSound(SoundId::MenuMusic, kRate)); }
    static void TearDownTestSuite() { delete music; }
    static synth::Pcm* music;
};
synth::Pcm* MenuMusicTest::music = nullptr;

}  // namespace

TEST_F(MenuMusicTest, LoopsForHalfAMinuteToAMinuteAndLoopsAsTheCatalogueSays) {
    const double seconds = static_cast<double>(music->Count()) / kRate;
    EXPECT_GE(seconds, 30);
    EXPECT_LE(seconds, 60);
    EXPECT_NEAR(seconds, TraitsOf(SoundId::MenuMusic).seconds, 1.0 / kRate);
    EXPECT_TRUE(TraitsOf(SoundId::MenuMusic).loop);
}

TEST_F(MenuMusicTest, EveryTwoSecondsHoldBassAndTrebleAndNothingClips) {
    constexpr int kStretch = 2 * kRate;
    double loudest = 0;
    for (int start = 0; start + kStretch <= music->Count(); start += kStretch) {
        SCOPED_TRACE(start / kRate);
        const std::vector<float> stretch(music->samples.begin() + start,
                                         music->samples.begin() + start + kStretch);
        const double all = Rms(stretch);
        EXPECT_GT(all, 0.05);
        EXPECT_GT(LowBandRms(stretch, 150), 0.2 * all);
        EXPECT_GT(HighBandRms(stretch, kRate, 500), 0.1 * all);
        for (float s : stretch) loudest = std::max(loudest, double(std::abs(s)));
    }
    EXPECT_LT(loudest, 1.0);
    EXPECT_GT(loudest, 0.5);
}

// A click at the seam would be a jump far larger than the music's own steps from sample to sample.
TEST_F(MenuMusicTest, JoinsItsStartWithoutAClick) {
    const std::vector<float>& s = music->samples;
    double largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, double(std::abs(s[i] - s[i - 1])));
    EXPECT_LT(std::abs(s.front() - s.back()), 0.5 * largestStep);
}

}  // namespace kerbside::test
