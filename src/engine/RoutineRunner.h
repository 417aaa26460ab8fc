// Per-frame routines: a step function resumed once per frame, after updates, until it returns
// false or its behaviour stops being live.
#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DebugLog.h"
#include "platform/Ref.h"

namespace kerbside {

class RoutineRunner {
  public:
    // The first step runs at once, as part of the call that starts the routine.
    void Start(Behaviour& owner, std::function<bool()> step, DebugLog& log);
    void ResumeAll(DebugLog& log);

  private:
    struct Routine {
        Ref<Behaviour> owner;
        std::function<bool()> step;
    };
    static bool RunStep(Routine& routine, DebugLog& log);
    std::vector<Routine> routines_;
};

}  // namespace kerbside
