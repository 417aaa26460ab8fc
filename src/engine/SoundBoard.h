// The record of what the game is playing, kept the same with or without an audio device: the
// voices the behaviours asked for, the listener, the player's volume and switches, and what is held.
// The game's own pause (time scale 0) holds the world and the music but not the screens' sounds, so
// the pause page's buttons still click; a full-screen ad or the background holds everything. The
// audio layer makes the record heard; the console reads it. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "SoundCatalogue.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/SoundPlayer.h"
#include "platform/Vector3.h"

namespace kerbside {

class SettingsStore;

struct SoundVoice {
    std::uint64_t serial = 0;  // stays with the voice while it plays, so the mixer can follow it
    SoundId sound = SoundId::Click;
    Ref<GameObject> at;
    bool tied = false;    // ends when its object is switched off or destroyed
    bool placed = false;  // heard from its object; the screens' sounds and music are heard as they are
    float gain = 1;
    float pitch = 1;
    double endsAt = 0;  // mix seconds; loops never end by themselves
};

struct SoundListener {
    Vector3 position;
    Quaternion rotation;
};

class SoundBoard final : public SoundPlayer {
  public:
    static constexpr const char* kSoundKey = "sound";  // 0: on, as GameEnums keeps it

    explicit SoundBoard(const SettingsStore& store) : store_(store) {}

    void Play(SoundId sound, GameObject* at, float gain = 1) override;
    void SetLoop(SoundId sound, GameObject& at, float gain, float pitch = 1) override;

    // Once a frame: reads the player's settings, holds or releases what the pauses hold, advances
    // the clocks of what is not held by `unscaledSeconds`, and drops what has ended.
    void Advance(double unscaledSeconds, bool gamePaused, bool externalPause);

    const std::vector<SoundVoice>& Voices() const { return voices_; }
    // Voices of this group stand still now.
    bool Holds(SoundGroup group) const;
    float MasterGain() const { return masterGain_; }
    // The gain a voice of this group is mixed at, the master gain apart: 0 when switched off.
    float GroupGain(SoundGroup group) const;
    // A voice of that sound plays and the player would hear it now.
    bool Audible(SoundId sound) const;

    void SetListener(const SoundListener& listener) { listener_ = listener; }
    const SoundListener& Listener() const { return listener_; }

  private:
    SoundVoice* FindLoop(SoundId sound, const GameObject& at);
    void ReadSettings();
    double& ClockOf(SoundGroup group) { return group == SoundGroup::Screen ? screenSeconds_ : worldSeconds_; }

    const SettingsStore& store_;
    std::optional<std::uint64_t> settingsReadAt_;  // the store's write count when last read
    std::vector<SoundVoice> voices_;
    std::uint64_t nextSerial_ = 1;
    // The screens' sounds run on while the game is paused, the rest stands still: two clocks.
    double worldSeconds_ = 0;
    double screenSeconds_ = 0;
    bool gamePaused_ = false;
    bool externalPause_ = false;
    float masterGain_ = kDefaultVolume / 100.0f;
    bool soundOn_ = true;
    bool musicOn_ = true;
    SoundListener listener_;
};

}  // namespace kerbside
