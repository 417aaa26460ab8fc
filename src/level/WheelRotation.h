// Spins its object (a wheel) about its own x axis at 400 degrees per second of game time.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class WheelRotation : public Described<WheelRotation, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;
};

}  // namespace kerbside
