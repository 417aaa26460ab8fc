#include "SoundBoard.h"

#include <algorithm>

#include "platform/SettingsStore.h"

namespace kerbside {

void SoundBoard::Play(SoundId sound, GameObject* at, float gain) {
    const SoundTraits& traits = TraitsOf(sound);
    // What happens while it is held would be heard late, out of its moment: it is not kept.
    if (Holds(traits.group) || gain <= 0) return;
    SoundVoice voice;
    voice.serial = nextSerial_++;
    voice.sound = sound;
    voice.tied = at != nullptr;
    voice.placed = at != nullptr && traits.spatial;
    voice.at = Ref<GameObject>(at);
    voice.gain = gain;
    voice.endsAt = ClockOf(traits.group) + traits.seconds;
    voices_.push_back(voice);
}

void SoundBoard::SetLoop(SoundId sound, GameObject& at, float gain, float pitch) {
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
        added.at = Ref<GameObject>(&at);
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

bool SoundBoard::Holds(SoundGroup group) const {
    return externalPause_ || (gamePaused_ && group != SoundGroup::Screen);
}

void SoundBoard::Advance(double unscaledSeconds, bool gamePaused, bool externalPause) {
    ReadSettings();
    // A click cut off by an ad would be heard, late, when it closes.
    if (externalPause && !externalPause_)
        std::erase_if(voices_,
                      [](const SoundVoice& v) { return TraitsOf(v.sound).group == SoundGroup::Screen; });
    gamePaused_ = gamePaused;
    externalPause_ = externalPause;
    if (!Holds(SoundGroup::Effects)) worldSeconds_ += unscaledSeconds;
    if (!Holds(SoundGroup::Screen)) screenSeconds_ += unscaledSeconds;
    std::erase_if(voices_, [this](const SoundVoice& v) {
        const SoundTraits& traits = TraitsOf(v.sound);
        const bool ended = !traits.loop && v.endsAt <= ClockOf(traits.group);
        // An object switched off or destroyed makes no more sound, whoever set its loops.
        const GameObject* at = v.at.Get();
        return ended || (v.tied && (!at || !at->ActiveInHierarchy()));
    });
}

// Read again only after a write: a read of the SQLite store each frame was a fifth of the idle
// menu's main thread.
void SoundBoard::ReadSettings() {
    const std::optional<std::uint64_t> writes = store_.WriteCount();
    if (writes && settingsReadAt_ == writes) return;
    settingsReadAt_ = writes;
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
    const SoundGroup group = TraitsOf(sound).group;
    if (Holds(group) || masterGain_ <= 0 || GroupGain(group) <= 0) return false;
    return std::any_of(voices_.begin(), voices_.end(), [&](const SoundVoice& v) { return v.sound == sound; });
}

}  // namespace kerbside
