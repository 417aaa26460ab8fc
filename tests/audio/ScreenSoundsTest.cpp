// The screens' one-shots are heard at full gain wherever the listener stands; lifted with the rest
// of the mix to its loudness target, none may reach full scale on its own at the default volume,
// where a browser, which has no limiter, would clip it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/AudioMixer.h"
#include "audio/SoundBank.h"
#include "audio/SoundRecipes.h"
#include "engine/SoundCatalogue.h"
#include "platform/SoundPlayer.h"

namespace kerbside::test {

TEST(ScreenSoundsTest, NoOneShotClipsAtTheDefaultVolume) {
    for (int i = 0; i < kSoundCount; ++i) {
        const auto sound = static_cast<SoundId>(i);
        const SoundTraits& traits = TraitsOf(sound);
        if (traits.loop || traits.spatial) continue;
        SCOPED_TRACE(EnumNames(sound)[i]);
        const synth::Pcm pcm = MakeSound(sound, SoundBank::kRate);
        float loudest = 0;
        for (float s : pcm.samples) loudest = std::max(loudest, std::abs(s));
        EXPECT_GT(loudest, 0.1f);
        EXPECT_LT(loudest * AudioMixer::kMixGain * kDefaultVolume / 100, 1.0f);
    }
}

}  // namespace kerbside::test
