// A loop that a scene places on an object (a traffic car's engine, the city's ambience): it plays
// while the object is live and stops with it.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/SoundId.h"

namespace kerbside {

class SoundSource : public Described<SoundSource, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;
    void OnDisable() override;

    SoundId sound = SoundId::CityAmbience;
    float gain = 1;
    float pitch = 1;
};

}  // namespace kerbside
