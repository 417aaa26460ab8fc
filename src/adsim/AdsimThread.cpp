/*
 * Runs queued work in order of due time against a clock that the caller moves. Schedule files work
 * under its due time, AdvanceTo moves the clock, and RaiseDueWork takes out and runs whatever has
 * come due, either on the worker or inside the caller's own call. One mutex guards the queue, the
 * clock and the pass counters, and it is released while work runs so that work may call Schedule.
 */
#include "AdsimThread.h"

#include "engine/CallGuard.h"
#include "platform/WorkerThreads.h"

namespace kerbside::adsim {

AdsimThread::AdsimThread(DebugLog& log, bool deterministic) : log_(log), deterministic_(deterministic) {
    if (kWorkerThreads) thread_ = std::thread([this] { Run(); });
}

AdsimThread::~AdsimThread() { Stop(); }

void AdsimThread::Schedule(Ticks delay, std::function<void()> work) {
    std::lock_guard lock(mutex_);
    // With the clock at 100, a delay of 50 gives the key {150, n}; the sequence number keeps works
    // due at the same tick apart and in order. A negative delay counts as 0.
    pending_.emplace(DueKey{now_ + (delay < 0 ? 0 : delay), nextSequence_++}, std::move(work));
    if (!deterministic_) wake_.notify_one();
}

void AdsimThread::AdvanceTo(Ticks now) {
    std::unique_lock lock(mutex_);
    if (CalledFromWork()) return;  // only the frame loop moves the clock
    now_ = now;
    if (!kWorkerThreads) return RaiseHere(lock);
    if (!deterministic_) wake_.notify_one();
}

bool AdsimThread::CaughtUp() const {
    std::lock_guard lock(mutex_);
    return CaughtUpLocked();
}

bool AdsimThread::CaughtUpLocked() const {
    // A stopped thread raises nothing more, so a Flush waiting for the queue to empty would
    // otherwise wait forever.
    if (stopping_) return true;
    // The pass count also covers work in progress, because a pass is counted as done only after
    // its last work has returned.
    if (deterministic_ && kWorkerThreads) return passesDone_ >= passesAsked_ && !HasDueWork();
    return !HasDueWork() && !raising_;
}

void AdsimThread::Flush() {
    std::unique_lock lock(mutex_);
    // Work that calls Flush would be waiting for itself to end, so the call returns at once.
    if (CalledFromWork()) return;
    if (!kWorkerThreads) return RaiseHere(lock);
    if (deterministic_) {
        const std::uint64_t pass = ++passesAsked_;
        wake_.notify_one();
        passDone_.wait(lock, [&] { return passesDone_ >= pass || stopping_; });
        return;
    }
    passDone_.wait(lock, [&] { return CaughtUpLocked(); });
}

void AdsimThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        passDone_.notify_all();
    }
    // A thread cannot join itself; after a Stop made from work, a later one from another thread
    // still joins.
    if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) thread_.join();
}

bool AdsimThread::HasDueWork() const { return !pending_.empty() && pending_.begin()->first.first <= now_; }

void AdsimThread::Run() {
    std::unique_lock lock(mutex_);
    workerId_ = std::this_thread::get_id();
    while (true) {
        wake_.wait(lock, [&] {
            if (stopping_) return true;
            return deterministic_ ? passesAsked_ > passesDone_ : HasDueWork();
        });
        if (stopping_) return;
        // Read before the lock is released, so a Flush that asks during this pass gets another
        // one. Requests already waiting share it: with 5 asked and 3 done, one pass brings done to
        // 5.
        const std::uint64_t pass = passesAsked_;
        RaiseDueWork(lock);
        passesDone_ = pass;
        passDone_.notify_all();  // also wakes a real-time Flush: nothing is due any more
    }
}

// Without a thread, the work runs inside the main thread's own calls; what it schedules is raised
// by the loop already running.
bool AdsimThread::CalledFromWork() const {
    return kWorkerThreads ? std::this_thread::get_id() == workerId_ : raising_;
}

void AdsimThread::RaiseHere(std::unique_lock<std::mutex>& lock) {
    if (!stopping_) RaiseDueWork(lock);
}

void AdsimThread::RaiseDueWork(std::unique_lock<std::mutex>& lock) {
    while (!stopping_ && HasDueWork()) {
        {
            // Taken out of the map before the lock is released, so work that schedules more cannot
            // disturb the entry being run.
            auto node = pending_.extract(pending_.begin());
            raising_ = true;
            lock.unlock();
            GuardedCall(log_, "ads SDK callback", node.mapped());
        }  // the work and what it holds die before the lock is taken again: they may schedule more
        lock.lock();
        raising_ = false;
    }
}

}  // namespace kerbside::adsim
