// The second waiting passenger: walks to the climb point in 3.5 s and is removed at 3.2 s.
#pragma once

#include "WalkingPassenger.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"

namespace kerbside {

class WalktoBus1 : public Described<WalktoBus1, WalkingPassenger> {
  public:
    static const ClassInfo& StaticClass();
    static inline Ref<WalktoBus1> Instance;

    void Start() override;

  private:
    Timing WalkTiming() const override { return {3.5f, 3.2f}; }
    void DestroyChar();
};

}  // namespace kerbside
