// The SDK thread's clock seen from the main thread: in real time, moving the clock never waits for
// the thread, even while a callback is still running, and whether the thread has caught up is told
// without waiting; in deterministic runs Flush raises everything due, including what it scheduled.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "adsim/AdsimThread.h"
#include "engine/LogSink.h"

namespace kerbside::test {
namespace {

using adsim::AdsimThread;

// Spins (with the thread yielding) until `done` or a generous limit; true when done.
template <class Done>
bool Eventually(Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(AdsimThreadTest, InRealTimeMovingTheClockNeverWaitsForARunningCallback) {
    LogSink log;
    AdsimThread thread(log, /*deterministic=*/false);
    std::atomic<bool> release = false, started = false, later = false;
    thread.Schedule(0, [&] {
        started = true;
        while (!release) std::this_thread::yield();
    });
    thread.Schedule(SecondsToTicks(0.5), [&] { later = true; });
    ASSERT_TRUE(Eventually([&] { return started.load(); }));
    // The callback holds the SDK's thread: frames go on all the same.
    for (int frame = 1; frame <= 60; ++frame) {
        thread.AdvanceTo(frame * kFrameTicks60);
        EXPECT_FALSE(thread.CaughtUp());
    }
    release = true;
    EXPECT_TRUE(Eventually([&] { return thread.CaughtUp(); }));
    EXPECT_TRUE(later);
}

TEST(AdsimThreadTest, DeterministicallyNothingRunsUntilFlushWhichRaisesWhatTheWorkScheduled) {
    LogSink log;
    AdsimThread thread(log, /*deterministic=*/true);
    int raised = 0;  // only ever touched by one thread at a time: the SDK's, inside Flush
    thread.Schedule(kFrameTicks60, [&] {
        ++raised;
        thread.Schedule(0, [&] { ++raised; });
    });
    thread.AdvanceTo(kFrameTicks60);
    EXPECT_FALSE(thread.CaughtUp());
    thread.Flush();
    EXPECT_TRUE(thread.CaughtUp());
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace kerbside::test
