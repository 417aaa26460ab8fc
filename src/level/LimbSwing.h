// A passenger's arm or leg, its object's origin at the shoulder or hip: while the figure's
// Animator (on the limb's parent) plays "walking" the limb swings back and forth about its own x
// axis, on game time, so a paused level stops it mid-stride; when the walk ends it hangs straight.
// A limb with a negative swing moves against one with a positive swing: the left arm goes with the
// right leg.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class LimbSwing : public Described<LimbSwing, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;

    float swingDegrees = 30;     // the farthest forward of the swing; as far back the other way
    float stridesPerSecond = 1;  // full swings, forward and back

  private:
    bool Walking() const;
    float walkedSeconds_ = 0;  // since the figure began walking, for the phase of the swing
};

}  // namespace kerbside
