// Delayed calls on exact game time: due order, cancelling, time scale 0, destroyed targets.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kerbside::test {

using Journal = std::vector<std::string>;

class DelayedCallTest : public EngineFixture {
  protected:
    void SetUp() override {
        WriteScene("One", R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
        StartRuntime();
        ASSERT_TRUE(runtime->Boot("One"));
        Frames(1);
        TakeJournal();
        a = runtime->Find("A")->GetComponent<Probe>();
    }
    // Frames until the probe pinged or pinged `limit` frames without; the number of frames run.
    int FramesUntil(const std::string& entry, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            for (const auto& line : TakeJournal())
                if (line == entry) return frame;
        }
        return -1;
    }
    Probe* a = nullptr;
};

TEST_F(DelayedCallTest, SixtyFramesMakeExactlyOneSecond) {
    runtime->Invoke(*a, "Ping", 1.0f);
    EXPECT_EQ(FramesUntil("A.Ping", 200), 60);
    runtime->Invoke(*a, "Ping", 2.3f);
    EXPECT_EQ(FramesUntil("A.Ping", 400), 138);
    EXPECT_DOUBLE_EQ(runtime->Time().time, 199.0 / 60.0);
}

// All four come due within the same 1/60 s frame, scheduled against their due order: a scheduler
// that ran a frame's due calls in the order they were scheduled would run Pong, Ping, Pong, Ping.
TEST_F(DelayedCallTest, DueCallsRunInDueOrderThenScheduleOrder) {
    runtime->Invoke(*a, "Pong", 0.012f);
    runtime->Invoke(*a, "Ping", 0.004f);
    runtime->Invoke(*a, "Pong", 0.008f);
    runtime->Invoke(*a, "Ping", 0.012f);
    Frames(1);
    Journal calls;
    for (const auto& line : TakeJournal())
        if (line != "A.Update") calls.push_back(line);
    EXPECT_EQ(calls, (Journal{"A.Ping", "A.Pong", "A.Pong", "A.Ping"}));
}

TEST_F(DelayedCallTest, CancelDropsEveryPendingCallOfThatName) {
    runtime->Invoke(*a, "Ping", 0.5f);
    runtime->Invoke(*a, "Ping", 0.7f);
    runtime->Invoke(*a, "Pong", 0.5f);
    runtime->CancelInvoke(*a, "Ping");
    Frames(60);
    Journal calls;
    for (const auto& line : TakeJournal())
        if (line != "A.Update") calls.push_back(line);
    EXPECT_EQ(calls, (Journal{"A.Pong"}));
}

TEST_F(DelayedCallTest, TimeScaleZeroHoldsDelayedCallsAndUnscaledTimeGoesOn) {
    runtime->Invoke(*a, "Ping", 0.5f);
    runtime->SetTimeScale(0);
    EXPECT_EQ(FramesUntil("A.Ping", 120), -1);
    EXPECT_NEAR(runtime->Time().unscaledTime, 121.0 / 60.0, 1e-9);
    runtime->SetTimeScale(1);
    EXPECT_EQ(FramesUntil("A.Ping", 120), 30);
}

TEST_F(DelayedCallTest, CallsOfADestroyedObjectAreDropped) {
    runtime->Invoke(*a, "Ping", 0.5f);
    runtime->Destroy(a->Owner());
    EXPECT_EQ(FramesUntil("A.Ping", 60), -1);
    EXPECT_EQ(runtime->DelayedCalls().PendingCount(), 0u);
}

TEST_F(DelayedCallTest, AnUnknownMethodNameIsRefusedAtTheCall) {
    EXPECT_THROW(runtime->Invoke(*a, "Pnig", 1.0f), std::invalid_argument);
    runtime->Invoke(*a, "Ping", 1.0f);
    EXPECT_THROW(runtime->CancelInvoke(*a, "Pnig"), std::invalid_argument);
    EXPECT_EQ(runtime->DelayedCalls().PendingCount(), 1u) << "a misspelt cancel leaves the call pending";
}

}  // namespace kerbside::test
