// The walk both waiting passengers share: turn to the climb point, walk to it in a straight line at
// their own height, and be removed by the delayed call "DestroyChar" just before arriving. The two
// passenger classes differ only in their timing and in what their removal does besides.
#pragma once

#include "platform/Behaviour.h"

namespace kerbside {

class WalkingPassenger : public Behaviour {
  public:
    void StartWalking();

  protected:
    struct Timing {
        float walkSeconds;    // to the climb point
        float removeSeconds;  // until "DestroyChar", a little before the walk ends
    };
    virtual Timing WalkTiming() const = 0;

    void RemoveSelf();
};

}  // namespace kerbside
