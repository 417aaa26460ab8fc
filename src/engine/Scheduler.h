// Delayed calls: a named method of a behaviour, run once its due time of scaled game time has come.
// Due calls run in due order, then in the order they were scheduled. A call whose behaviour was
// destroyed is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ticks.h"
#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/DebugLog.h"
#include "platform/Ref.h"

namespace kerbside {

class Scheduler {
  public:
    // Throws std::invalid_argument when the behaviour's class registers no method of that name.
    void Schedule(Behaviour& target, std::string_view method, Ticks due);
    void Cancel(const Behaviour& target, std::string_view method);
    // Runs every call due at `now` that was pending when this call began.
    void RunDue(Ticks now, DebugLog& log);
    std::size_t PendingCount() const { return pending_.size(); }
    // Counts pending calls of that method on that behaviour (for the console and tests).
    std::size_t PendingCount(const Behaviour& target, std::string_view method) const;

  private:
    struct Call {
        Ref<Behaviour> target;
        const MethodInfo* method;
        Ticks due;
        std::uint64_t order;
        bool cancelled = false;
    };
    std::vector<Call> pending_;
    std::vector<Call> running_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace kerbside
