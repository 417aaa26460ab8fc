/*
 * Queues method calls by name and runs the due ones as a sorted batch. The name is resolved when
 * scheduling, so a misspelling throws there and not at the due time. RunDue moves due calls out of
 * the pending list before running any, which lets the called methods schedule and cancel freely.
 */
#include "Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "CallGuard.h"
#include "platform/GameObject.h"

namespace kerbside {

void Scheduler::Schedule(Behaviour& target, std::string_view method, Ticks due) {
    const MethodInfo* info = target.Class().FindMethod(method);
    if (!info || info->arg != ArgKind::None)
        throw std::invalid_argument(target.Class().name + " has no method \"" + std::string(method) +
                                    "\" without arguments to call later");
    pending_.push_back({Ref<Behaviour>(&target), info, due, nextOrder_++});
}

void Scheduler::Cancel(const Behaviour& target, std::string_view method) {
    // A misspelt name would cancel nothing and leave the call to run: refused like one to schedule.
    if (!target.Class().FindMethod(method))
        throw std::invalid_argument(target.Class().name + " has no method \"" + std::string(method) +
                                    "\" to cancel");
    auto matches = [&](const Call& c) { return c.target.Id() == target.Id() && c.method->name == method; };
    std::erase_if(pending_, matches);
    // A call of the batch now running that an earlier call of the batch cancels must not run either.
    for (Call& c : running_)
        if (matches(c)) c.cancelled = true;
}

std::size_t Scheduler::PendingCount(const Behaviour& target, std::string_view method) const {
    return std::count_if(pending_.begin(), pending_.end(), [&](const Call& c) {
        return c.target.Id() == target.Id() && c.method->name == method;
    });
}

void Scheduler::RunDue(Ticks now, DebugLog& log) {
    running_.clear();
    std::erase_if(pending_, [&](const Call& c) {
        // The due time itself counts: at now 100, a call due at 100 runs and one due at 101 stays.
        if (c.due > now) return false;
        running_.push_back(c);
        return true;
    });
    // Calls with (due, order) of (5, 2), (5, 1) and (3, 4) run as (3, 4), (5, 1), (5, 2).
    std::sort(running_.begin(), running_.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (std::size_t i = 0; i < running_.size(); ++i) {
        // A call scheduled from inside this loop joins the pending list, so even one already due
        // waits for the next RunDue.
        Call call = running_[i];
        Behaviour* target = call.target.Get();
        // Checked just before each call, because an earlier one in the batch may have cancelled it
        // or marked its owner for destruction.
        if (call.cancelled || !target || target->Owner().PendingDestroy()) continue;
        GuardedCall(
            log, [&] { return target->Class().name + "." + call.method->name; },
            [&] { call.method->call(*target, Value{}); });
    }
    running_.clear();
}

}  // namespace kerbside
