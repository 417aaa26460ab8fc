// The tween engine: easings, "from" jumps and delays, the one-tween-per-kind rule that the bus doors
// rely on, endless pingPong, value counts with their callbacks and chained stages, and tweens of
// destroyed objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogSink.h"
#include "engine/TweenEngine.h"
#include "platform/Behaviour.h"
#include "platform/ClassBuilder.h"

namespace kerbside {
namespace {

constexpr float kFrame = 1.0f / 60;

// Records the calls a value tween makes; a completion can run a follow-up, as the result screen's
// stages do.
class TallyProbe : public Described<TallyProbe, Behaviour> {
  public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info =
            DescribeClass<TallyProbe>("TallyProbe", [](ClassBuilder<TallyProbe>& c) {
                c.Method("Counted", &TallyProbe::Counted).Method("Done", &TallyProbe::Done);
            });
        return info;
    }

    void Counted(int value) { counts.push_back(value); }
    void Done() {
        ++completions;
        if (next) next();
    }

    std::vector<int> counts;
    int completions = 0;
    std::function<void()> next;
};

// A behaviour no tested object carries.
class AbsentProbe : public Described<AbsentProbe, Behaviour> {
  public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info = DescribeClass<AbsentProbe>("AbsentProbe", [](auto&) {});
        return info;
    }
    void Counted(int) {}
    void Done() {}
};

TweenRequest Count(int to, float duration) {
    TweenRequest r;
    r.kind = TweenKind::Value;
    r.toValue = to;
    r.duration = duration;
    r.onUpdate = BehaviourCall<int>::To<&TallyProbe::Counted>();
    r.onComplete = BehaviourCall<>::To<&TallyProbe::Done>();
    return r;
}

TweenRequest DoorTo(float angle, float duration) {
    TweenRequest r;
    r.kind = TweenKind::RotateTo;
    r.axes = Axes::Y();
    r.target = {0, angle, 0};
    r.duration = duration;
    return r;
}

class TweenEngineTest : public ::testing::Test {
  protected:
    // Tweens here are started as behaviours start them: during a frame, after its time has advanced.
    TweenEngineTest() {
        log.SetEcho(false);
        engine.SetFrameInProgress(true);
    }

    // The first Advance after a Start is the frame the tween was started in, which adds no time to it.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Advance(kFrame);
    }

    LogSink log;
    TweenEngine engine{log};
    GameObject object{"Door"};
};

TEST(TweenEasingTest, EasingsStartAtZeroPassTheirMidpointAndEndAtOne) {
    struct Case {
        Ease ease;
        float atQuarter, atHalf;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::Spring, 0.66334f, 1.05102f},      // already past the target at half way
        {Ease::EaseInOutBack, -0.09968f, 0.5f},  // backs up first; the depth pins the 2.5949 overshoot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-4);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-4);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
    }
}

TEST_F(TweenEngineTest, FromTweenJumpsAtOnceWaitsItsDelayAndEndsExactlyWhereTheObjectStood) {
    TweenRequest slide;
    slide.kind = TweenKind::MoveFrom;
    slide.axes = Axes::X();
    slide.target = {2000, 0, 0};
    slide.duration = 0.7f;
    slide.delay = 0.1f;
    slide.ease = Ease::Spring;
    TweenRequest grow;
    grow.kind = TweenKind::ScaleFrom;
    grow.axes = Axes::XY();
    grow.target = {0, 0, 0};
    grow.duration = 0.7f;
    grow.delay = 0.1f;
    grow.ease = Ease::Spring;
    object.SetLocalPosition({5, 7, 9});
    object.SetLocalScale({2, 2, 2});

    engine.Start(object, slide);
    engine.Start(object, grow);
    EXPECT_EQ(object.LocalPosition(), Vector3(2000, 7, 9));
    EXPECT_EQ(object.LocalScale(), Vector3(0, 0, 2));

    RunFrames(7);  // the start frame and 0.1 s
    EXPECT_EQ(object.LocalPosition().x, 2000);
    EXPECT_EQ(object.LocalScale().x, 0);

    RunFrames(20);
    // Other code moves an axis the tween leaves alone.
    object.SetLocalPosition({object.LocalPosition().x, 3, 9});
    RunFrames(1);
    EXPECT_LT(object.LocalPosition().x, 2000);
    EXPECT_EQ(object.LocalPosition().y, 3);

    RunFrames(21);  // 0.8 s in all
    EXPECT_EQ(object.LocalPosition(), Vector3(5, 3, 9));
    EXPECT_EQ(object.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(engine.RunningCount(), 0u);
}

TEST_F(TweenEngineTest, ToTweenStartsFromWhereTheObjectIsWhenItsDelayEnds) {
    TweenRequest walk;
    walk.kind = TweenKind::MoveTo;
    walk.space = TweenSpace::World;
    walk.axes = Axes::XZ();
    walk.target = {10, 0, 10};
    walk.duration = 0.5f;
    walk.delay = 0.5f;
    engine.Start(object, walk);
    RunFrames(1);
    object.SetPosition({4, 1, 4});

    RunFrames(30 + 15);
    EXPECT_NEAR(object.Position().x, 7, 1e-4);
    EXPECT_NEAR(object.Position().z, 7, 1e-4);
    EXPECT_EQ(object.Position().y, 1);
}

TEST_F(TweenEngineTest, RepeatedDoorRequestLeavesTheOpeningRunningAndAClosingRequestTakesOver) {
    object.SetLocalEulerAngles({-90, 0, 0});
    for (int frame = 0; frame <= 30; ++frame) {
        engine.Start(object, DoorTo(-70, 1));  // asked again in every step while the bus waits at the stop
        engine.Advance(kFrame);
    }
    EXPECT_NEAR(object.LocalEulerAngles().y, -35, 1e-3);  // half of one 1 s opening
    EXPECT_EQ(object.LocalEulerAngles().x, -90);

    engine.Start(object, DoorTo(0, 2.8f));
    EXPECT_EQ(engine.RunningCount(), 1u);
    RunFrames(1 + 84);
    EXPECT_NEAR(object.LocalEulerAngles().y, -17.5f, 1e-3);  // half way from where the opening was
    RunFrames(84);
    EXPECT_EQ(object.LocalEulerAngles(), Vector3(-90, 0, 0));
    EXPECT_EQ(engine.RunningCount(), 0u);
}

TEST_F(TweenEngineTest, PingPongGoesToTheTargetAndBackForever) {
    TweenRequest pulse;
    pulse.kind = TweenKind::ScaleTo;
    pulse.axes = Axes::XY();
    pulse.target = {0.8f, 0.8f, 0};
    pulse.duration = 0.6f;
    pulse.loop = TweenLoop::PingPong;
    engine.Start(object, pulse);

    RunFrames(1 + 36);
    EXPECT_NEAR(object.LocalScale().x, 0.8f, 1e-5);
    RunFrames(18);
    EXPECT_NEAR(object.LocalScale().y, 0.9f, 1e-5);
    RunFrames(18);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-5);
    RunFrames(600);
    EXPECT_EQ(engine.RunningCount(), 1u);
    EXPECT_EQ(object.LocalScale().z, 1);
}

TEST_F(TweenEngineTest, ValueTweenCountsUpToItsTargetAndThenCompletes) {
    auto& probe = static_cast<TallyProbe&>(object.AddComponent(std::make_unique<TallyProbe>()));
    engine.Start(object, Count(1000, 1.2f));
    RunFrames(72);
    EXPECT_EQ(probe.completions, 0);
    RunFrames(1);

    ASSERT_FALSE(probe.counts.empty());
    EXPECT_TRUE(std::is_sorted(probe.counts.begin(), probe.counts.end()));
    EXPECT_GT(probe.counts.size(), 2u);
    EXPECT_EQ(probe.counts.back(), 1000);
    EXPECT_EQ(probe.completions, 1);
    RunFrames(10);
    EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenEngineTest, CompletionStartsTheNextStageOnTheSameObject) {
    auto& probe = static_cast<TallyProbe&>(object.AddComponent(std::make_unique<TallyProbe>()));
    probe.next = [&] {
        if (probe.completions == 1) engine.Start(object, Count(0, 0.2f));
    };
    engine.Start(object, Count(7, 0.2f));

    RunFrames(13);
    EXPECT_EQ(probe.completions, 1);
    EXPECT_EQ(probe.counts.back(), 7);
    EXPECT_EQ(engine.RunningCount(), 1u);  // the second stage, waiting for the next frame

    probe.counts.clear();
    RunFrames(11);
    EXPECT_EQ(probe.completions, 1);
    RunFrames(1);
    EXPECT_EQ(probe.completions, 2);
    EXPECT_EQ(probe.counts.back(), 0);
    EXPECT_EQ(engine.RunningCount(), 0u);
}

// A misspelt or mistyped callback does not compile; a callback of a behaviour the object lacks is
// found missing only when the count starts.
TEST_F(TweenEngineTest, CallbackOfABehaviourTheObjectLacksIsRefusedAndTheRunningCountGoesOn) {
    auto& probe = static_cast<TallyProbe&>(object.AddComponent(std::make_unique<TallyProbe>()));
    engine.Start(object, Count(10, 1));
    TweenRequest astray = Count(20, 1);
    astray.onComplete = BehaviourCall<>::To<&AbsentProbe::Done>();
    EXPECT_THROW(engine.Start(object, astray), std::invalid_argument);
    astray = Count(20, 1);
    astray.onUpdate = BehaviourCall<int>::To<&AbsentProbe::Counted>();
    EXPECT_THROW(engine.Start(object, astray), std::invalid_argument);

    RunFrames(61);
    EXPECT_EQ(probe.counts.back(), 10);
    EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenEngineTest, TweenOfADestroyedObjectIsDropped) {
    auto doomed = std::make_unique<GameObject>("Passenger");
    doomed->AddComponent(std::make_unique<TallyProbe>());
    engine.Start(*doomed, DoorTo(-70, 1));
    engine.Start(*doomed, Count(5, 1));
    RunFrames(2);
    doomed.reset();

    RunFrames(1);
    EXPECT_EQ(engine.RunningCount(), 0u);
}

}  // namespace
}  // namespace kerbside

namespace kerbside {

// A tween started between frames (a scripted call) counts the very next frame, like a delayed call.
TEST(TweenTimingTest, ATweenStartedBetweenFramesCountsTheNextFrame) {
    LogSink log;
    log.SetEcho(false);
    TweenEngine engine{log};
    GameObject door{"Door"};
    TweenRequest open;
    open.kind = TweenKind::RotateTo;
    open.axes = Axes::Y();
    open.target = {0, -70, 0};
    engine.Start(door, open);
    for (int frame = 0; frame < 60; ++frame) engine.Advance(1.0f / 60);
    EXPECT_FLOAT_EQ(door.LocalEulerAngles().y, -70.0f);
}

}  // namespace kerbside
