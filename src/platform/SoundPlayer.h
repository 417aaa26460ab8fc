// What the game's behaviours ask of the sound: one-shots and loops, placed on scene objects so that
// they are heard from where the object is. Headless runs keep the same record of what plays without
// a device, so the console can check it.
#pragma once

#include "SoundId.h"

namespace kerbside {

class GameObject;

// The player's sound settings in the stored settings. The sound switch is GameEnums' Sound key.
inline constexpr const char* kVolumeSettingKey = "settings.audioVolume";  // 0 to 100
inline constexpr int kDefaultVolume = 80;
inline constexpr const char* kMusicSettingKey = "settings.music";  // 0: the menus' music plays

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the sound once from the object (null: not placed, as the screens' sounds are).
    virtual void Play(SoundId sound, GameObject* at, float gain = 1) = 0;
    // Keeps the loop running on the object at this gain and pitch (1: as made); a gain of 0 stops it.
    // A loop ends with its object.
    virtual void SetLoop(SoundId sound, GameObject& at, float gain, float pitch = 1) = 0;
};

}  // namespace kerbside
