// The first waiting passenger: walks to the climb point in 2.5 s, and its removal at 2.3 s starts
// closing the bus's right door.
#pragma once

#include "WalkingPassenger.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"

namespace kerbside {

class WalktoBus : public Described<WalktoBus, WalkingPassenger> {
  public:
    static const ClassInfo& StaticClass();
    static inline Ref<WalktoBus> Instance;

    void Start() override;

  private:
    Timing WalkTiming() const override { return {2.5f, 2.3f}; }
    void DestroyChar();
};

}  // namespace kerbside
