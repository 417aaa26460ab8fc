/*
 * RunStep reports whether a routine wants another step, and Start and ResumeAll keep only those
 * that do, so a routine ends by not being put back.
 */
#include "RoutineRunner.h"

#include "CallGuard.h"
#include "platform/ClassInfo.h"

namespace kerbside {

bool RoutineRunner::RunStep(Routine& routine, DebugLog& log) {
    Behaviour* owner = routine.owner.Get();
    if (!owner || !owner->IsLive()) return false;
    // Stays false if the step throws, so a failing routine ends instead of failing each frame.
    bool more = false;
    GuardedCall(
        log, [&] { return owner->Class().name + " routine"; }, [&] { more = routine.step(); });
    return more;
}

void RoutineRunner::Start(Behaviour& owner, std::function<bool()> step, DebugLog& log) {
    Routine routine{Ref<Behaviour>(&owner), std::move(step)};
    if (RunStep(routine, log)) routines_.push_back(std::move(routine));
}

void RoutineRunner::ResumeAll(DebugLog& log) {
    // Routines started during this pass first run inside Start and join from the next frame.
    std::vector<Routine> running = std::move(routines_);
    routines_.clear();
    std::vector<Routine> kept;
    for (Routine& routine : running)
        if (RunStep(routine, log)) kept.push_back(std::move(routine));
    // Appended after the survivors, which keeps routines in the order they were started.
    for (Routine& added : routines_) kept.push_back(std::move(added));
    routines_ = std::move(kept);
}

}  // namespace kerbside
