/*
 * Picks a recipe by the sound's group, makes float samples with it and stores them as 16-bit
 * buffers indexed by SoundId. The peak limit works on the floats, before MakeAll rounds them.
 */
#include "SoundBank.h"

#include <algorithm>
#include <cmath>

#include "SoundRecipes.h"
#include "engine/SoundCatalogue.h"

namespace kerbside {

namespace {

synth::Pcm MakeRecipe(SoundId sound, int rate) {
    switch (TraitsOf(sound).group) {
        case SoundGroup::Screen:
        case SoundGroup::Music:
            return MakeScreenSound(sound, rate);
        case SoundGroup::Effects:
            break;
    }
    // Only the Effects group gets this far; an effect not named here goes to the vehicle recipes.
    if (sound == SoundId::Footsteps || sound == SoundId::CityAmbience) return MakeStreetSound(sound, rate);
    return MakeVehicleSound(sound, rate);
}

}  // namespace

synth::Pcm MakeSound(SoundId sound, int rate) {
    synth::Pcm pcm = MakeRecipe(sound, rate);
    // A sound placed in the street comes through the distance from the bus to the camera, quieter.
    const SoundTraits& traits = TraitsOf(sound);
    if (!traits.loop && !traits.spatial) synth::LimitPeak(pcm, kShortSoundPeak);
    return pcm;
}
SoundBuffers SoundBank::MakeAll() {
    SoundBuffers buffers;
    for (int i = 0; i < kSoundCount; ++i) {
        const synth::Pcm pcm = MakeSound(static_cast<SoundId>(i), kRate);
        auto& out = buffers[i];
        out.resize(pcm.samples.size());
        // Clamping first keeps the product within 16 bits: a sample of 1.3 becomes 32767, not
        // 42597.
        for (std::size_t s = 0; s < out.size(); ++s)
            out[s] = static_cast<std::int16_t>(std::lround(std::clamp(pcm.samples[s], -1.0f, 1.0f) * 32767));
    }
    return buffers;
}

}  // namespace kerbside
