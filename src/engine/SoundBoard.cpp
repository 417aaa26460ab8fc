#include "SoundBoard.h"

#include <algorithm>

#include "platform/SettingsStore.h"

namespace kerbside {

void SoundBoard::Play(SoundId sound, const GameObject* at, float gain) {
    // What happens while the mix is held would be heard late, out of its moment: it is not kept.
    if (held_ || gain <= 0) return;
    const SoundTraits& traits = TraitsOf(sound);
    SoundVoice voice;
    voice.serial = nextSerial_++;
    voice.sound = sound;
    voice.tied = at != nullptr;
    voice.placed = at != nullptr && traits.spatial;
    if (at) voice.at = Ref<GameObject>(const_cast<GameObject*>(at));
    voice.gain = gain;
    voice.endsAt = mixSeconds_ + traits.seconds;
    voices_.push_back(voice);
}

void SoundBoard::SetLoop(SoundId sound, const GameObject& at, float gain, float pitch) {
    SoundVoice* voice = FindLoop(sound, at);
    if (gain <= 0) {
        if (!voice) return;
        const std::uint64_t serial = voice->serial;
        std::erase_if(voices_, [serial](const SoundVoice& v) { return v.serial == serial; });
        return;
    }
    if (!voice) {
        SoundVoice added;
        added.serial = nextSerial_++;
        added.sound = sound;
        added.at = Ref<GameObject>(const_cast<GameObject*>(&at));
        added.tied = true;
        added.placed = TraitsOf(sound).spatial;
        added.gain = gain;
        added.pitch = pitch;
        voices_.push_back(added);
        return;
    }
    voice->gain = gain;
    voice->pitch = pitch;
}

SoundVoice* SoundBoard::FindLoop(SoundId sound, const GameObject& at) {
    for (SoundVoice& voice : voices_)
        if (voice.sound == sound && TraitsOf(sound).loop && voice.at.Get() == &at) return &voice;
    return nullptr;
}

void SoundBoard::Advance(double unscaledSeconds, bool held) {
    ReadSettings();
    if (held && !held_)
        std::erase_if(voices_,
                      [](const SoundVoice& v) { return TraitsOf(v.sound).group == SoundGroup::Screen; });
    held_ = held;
    if (!held_) mixSeconds_ += unscaledSeconds;
    std::erase_if(voices_, [this](const SoundVoice& v) {
        const bool ended = !TraitsOf(v.sound).loop && v.endsAt <= mixSeconds_;
        // An object switched off or destroyed makes no more sound, whoever set its loops.
        const GameObject* at = v.at.Get();
        return ended || (v.tied && (!at || !at->ActiveInHierarchy()));
    });
}

void SoundBoard::ReadSettings() {
    masterGain_ = std::clamp(store_.GetInt(kVolumeSettingKey, kDefaultVolume), 0, 100) / 100.0f;
    soundOn_ = store_.GetInt(kSoundKey, 0) == 0;
    musicOn_ = store_.GetInt(kMusicSettingKey, 0) == 0;
}

float SoundBoard::GroupGain(SoundGroup group) const {
    // The sound switch silences everything; the music switch only the music.
    const bool on = soundOn_ && (group != SoundGroup::Music || musicOn_);
    return on ? 1.0f : 0.0f;
}

bool SoundBoard::Audible(SoundId sound) const {
    if (held_ || masterGain_ <= 0 || GroupGain(TraitsOf(sound).group) <= 0) return false;
    return std::any_of(voices_.begin(), voices_.end(), [&](const SoundVoice& v) { return v.sound == sound; });
}

}  // namespace kerbside
