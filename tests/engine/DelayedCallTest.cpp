// Delayed calls on exact game time: due order, cancelling, time scale 0, destroyed targets.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kerbside::test {

using Journal = std::vector<std::string>;

// Cancels its own Pong from a delayed call, noting both calls in the probe's journal.
class PongCanceller : public Described<PongCanceller, Behaviour> {
  public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info =
            DescribeClass<PongCanceller>("PongCanceller", [](ClassBuilder<PongCanceller>& c) {
                c.Method("Pong", &PongCanceller::Pong).Method("CancelPong", &PongCanceller::CancelPong);
            });
        return info;
    }
    void Pong() { Probe::journal.push_back("C.Pong"); }
    void CancelPong() {
        Probe::journal.push_back("C.CancelPong");
        CancelInvoke("Pong");
    }
};

class DelayedCallTest : public EngineFixture {
  protected:
    void SetUp() override {
        WriteScene("One", R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
            {"name": "C", "components": [{"type": "PongCanceller"}]}]})");
        classes.Add(PongCanceller::StaticClass());
        StartRuntime();
        ASSERT_TRUE(runtime->Boot("One"));
        Frames(1);
        TakeJournal();
        a = runtime->Find("A")->GetComponent<Probe>();
        canceller = runtime->Find("C")->GetComponent<PongCanceller>();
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
    // The delayed calls taken from the journal, without the probe's updates.
    Journal DelayedCallsRun() {
        Journal calls;
        for (const auto& line : TakeJournal())
            if (line != "A.Update") calls.push_back(line);
        return calls;
    }
    Probe* a = nullptr;
    PongCanceller* canceller = nullptr;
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

// Both calls come due within one frame: a cancel made by the earlier call reaches the later one,
// already taken from the pending list for this frame; one made by the later call is too late.
TEST_F(DelayedCallTest, ACallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    struct Case {
        float cancelAt;
        float pongAt;
        Journal calls;
    };
    for (const Case& c :
         {Case{0.004f, 0.008f, {"C.CancelPong"}}, Case{0.008f, 0.004f, {"C.Pong", "C.CancelPong"}}}) {
        runtime->Invoke(*canceller, "CancelPong", c.cancelAt);
        runtime->Invoke(*canceller, "Pong", c.pongAt);
        Frames(1);
        EXPECT_EQ(DelayedCallsRun(), c.calls)
            << "cancel at " << c.cancelAt << " s, Pong at " << c.pongAt << " s";
        EXPECT_EQ(runtime->DelayedCalls().PendingCount(), 0u);
    }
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
