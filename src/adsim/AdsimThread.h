// The local SDK's own thread: every callback and ad event is raised here, as a phone's SDK raises them
// on a thread of its own. Work is scheduled on the SDK's clock, which the game's frame loop advances.
//
// Clock: unscaled game time, told by the main thread at the end of each frame (AdvanceTo). Work
// scheduled with a delay comes due that long after the time last told, and runs in due order, then in
// the order it was scheduled.
//
// Deterministic mode (headless and scenario runs): the thread raises nothing on its own, only in the
// passes Flush asks for: one raises everything due by the clock's time, including work that this
// work scheduled, and Flush waits until it has, so every log line lands in the same place on every
// run. Real-time mode (the window, the browser's page): the thread raises work as soon as it is due.
// AdvanceTo never waits, in either mode; CaughtUp tells, without waiting, whether the thread is
// done. Only Flush waits, and only headless and scenario runs call it: never the page's frames.
//
// Where the game may start no threads (kWorkerThreads), the main thread raises the work itself in
// AdvanceTo and Flush, in the same order; only the thread it runs on differs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Ticks.h"
#include "platform/DebugLog.h"

namespace kerbside::adsim {

class AdsimThread {
  public:
    AdsimThread(DebugLog& log, bool deterministic);
    ~AdsimThread();
    AdsimThread(const AdsimThread&) = delete;
    AdsimThread& operator=(const AdsimThread&) = delete;

    // Thread-safe. `work` runs on the SDK's thread once `delay` has passed on the SDK's clock.
    void Schedule(Ticks delay, std::function<void()> work);
    // Main thread: the clock now reads `now`. Real-time mode: what is due runs at once.
    void AdvanceTo(Ticks now);
    // Main thread: everything due at the current time has been raised, and none is running.
    bool CaughtUp() const;
    // Main thread: returns once everything due at the current time has been raised (so a scenario
    // command's event shows in the log at once, and a test sees the end of a flood).
    void Flush();
    // Main thread: ends the thread; work still pending is dropped. Safe to call more than once.
    void Stop();

    bool Deterministic() const { return deterministic_; }

  private:
    using DueKey = std::pair<Ticks, std::uint64_t>;  // due time, then order of scheduling

    void Run();
    bool HasDueWork() const;
    bool CaughtUpLocked() const;
    void RaiseDueWork(std::unique_lock<std::mutex>& lock);
    bool CalledFromWork() const;  // with mutex_ held
    void RaiseHere(std::unique_lock<std::mutex>& lock);

    DebugLog& log_;
    const bool deterministic_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable passDone_;
    std::map<DueKey, std::function<void()>> pending_;
    std::uint64_t nextSequence_ = 0;
    Ticks now_ = 0;
    std::uint64_t passesAsked_ = 0;
    std::uint64_t passesDone_ = 0;
    bool stopping_ = false;
    bool raising_ = false;  // the thread is running work, outside the lock
    std::thread::id workerId_;
    std::thread thread_;  // last: starts once everything it reads exists
};

}  // namespace kerbside::adsim
