// What the game's behaviours ask of the sound: one-shots and loops, placed on scene objects so that
// they are heard from where the object is. Headless runs keep the same record of what plays without
// a device, so the console can check it.
#pragma once

#include "SoundId.h"

namespace kerbside {

class GameObject;

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the sound once from the object (null: not placed, as the screens' sounds are).
    virtual void Play(SoundId sound, const GameObject* at, float gain = 1) = 0;
    // Keeps the loop running on the object at this gain and pitch (1: as made); a gain of 0 stops it.
    // A loop ends with its object.
    virtual void SetLoop(SoundId sound, const GameObject& at, float gain, float pitch = 1) = 0;
};

}  // namespace kerbside
