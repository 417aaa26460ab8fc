// Tween timing, in exact ticks of scaled game time:
//   - A tween's time is the game time since it was started. A tween started during a frame (by a
//     behaviour's update, a delayed call, a physics callback) starts after that frame's time has
//     advanced, so the frame's own Advance does not count for it. A tween started between frames (a
//     scripted call) counts from the next frame's Advance. A tween started by a callback during
//     Advance begins with the next Advance.
//   - Nothing moves during the delay. A "to" tween reads its from-value when the delay is over, not
//     at Start, so it starts from wherever other code has put the object meanwhile. A "from" tween
//     jumps at Start and heads back to the value read just before the jump.
//   - A tween completes in the first Advance at which its time is at least delay + duration; it then
//     writes its exact end value. PingPong tweens never complete.
// Each object has one slot per TweenKind: move-to and move-from are different kinds, so one never
// replaces the other; a request equal to the slot's running tween leaves it alone, any other replaces it.
#include "TweenEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "CallGuard.h"
#include "platform/ClassInfo.h"
#include "platform/Component.h"

namespace kerbside {

namespace {

Ticks ToTicks(float seconds) {
    constexpr double kLongest = 1e9;  // keeps absurd durations inside the tick range
    if (!(seconds > 0)) return 0;     // negative or NaN
    return SecondsToTicks(std::min<double>(seconds, kLongest));
}

bool IsFromKind(TweenKind kind) { return kind == TweenKind::MoveFrom || kind == TweenKind::ScaleFrom; }

Vector3 ReadChannel(const GameObject& object, const TweenRequest& request) {
    switch (request.kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveFrom:
            return request.space == TweenSpace::World ? object.Position() : object.LocalPosition();
        case TweenKind::RotateTo:
            return object.LocalEulerAngles();
        case TweenKind::ScaleTo:
        case TweenKind::ScaleFrom:
            return object.LocalScale();
        case TweenKind::Value:
            break;
    }
    return {};
}

void WriteChannel(GameObject& object, const TweenRequest& request, Vector3 value) {
    switch (request.kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveFrom:
            if (request.space == TweenSpace::World)
                object.SetPosition(value);
            else
                object.SetLocalPosition(value);
            return;
        case TweenKind::RotateTo:
            object.SetLocalEulerAngles(value);
            return;
        case TweenKind::ScaleTo:
        case TweenKind::ScaleFrom:
            object.SetLocalScale(value);
            return;
        case TweenKind::Value:
            return;
    }
}

Vector3 WithAxes(Vector3 base, Vector3 chosen, Axes axes) {
    return {axes.x ? chosen.x : base.x, axes.y ? chosen.y : base.y, axes.z ? chosen.z : base.z};
}

// Re-reads the other axes each time, so that code moving them meanwhile is not undone.
void WriteAxes(GameObject& object, const TweenRequest& request, Vector3 value) {
    WriteChannel(object, request, WithAxes(ReadChannel(object, request), value, request.axes));
}

// The behaviour a callback goes to; none for an unset callback.
template <class... Args>
Ref<Component> FindCallee(const GameObject& target, const BehaviourCall<Args...>& call, const char* which) {
    if (!call) return {};
    if (Component* behaviour = call.FindOn(target)) return Ref<Component>(behaviour);
    throw std::invalid_argument("value tween on \"" + target.Name() + "\": none of its behaviours has the " +
                                which + " method");
}

template <class... Args>
void CallBound(DebugLog& log, const Ref<Component>& callee, const BehaviourCall<Args...>& call,
               Args... args) {
    if (!call) return;
    Component* behaviour = callee.Get();
    if (!behaviour || behaviour->Owner().PendingDestroy()) return;
    GuardedCall(
        log, [&] { return behaviour->Class().name + " (value tween)"; },
        [&] { call.Call(*behaviour, args...); });
}

}  // namespace

struct TweenEngine::Running {
    Ref<GameObject> target;
    TweenRequest request;
    Ticks delay = 0;
    Ticks duration = 0;
    Ticks elapsed = 0;
    bool skipNextDelta = false;
    bool begun = false;  // the delay is over and `from` is known
    bool ended = false;
    Vector3 from;
    Vector3 to;
    Ref<Component> updated;
    Ref<Component> completed;

    bool Finished() const { return request.loop == TweenLoop::None && elapsed - delay >= duration; }

    // The eased fraction of the way from `from` to `to`; pingPong legs alternate direction.
    float EasedFraction() const {
        const Ticks run = elapsed - delay;
        double p = 1;
        if (duration > 0 && request.loop == TweenLoop::PingPong) {
            const double intoLeg = static_cast<double>(run % duration) / static_cast<double>(duration);
            p = (run / duration) % 2 == 0 ? intoLeg : 1 - intoLeg;
        } else if (duration > 0) {
            p = std::min(1.0, static_cast<double>(run) / static_cast<double>(duration));
        }
        return Evaluate(request.ease, static_cast<float>(p));
    }

    // Rounded, so that a linear count steps evenly through every whole value on its way.
    int Count() const {
        const double first = request.fromValue;
        const double value = first + (request.toValue - first) * EasedFraction();
        return static_cast<int>(std::lround(std::clamp(value, double{INT_MIN}, double{INT_MAX})));
    }
};

TweenEngine::TweenEngine(DebugLog& log) : log_(log) {}
TweenEngine::~TweenEngine() = default;

void TweenEngine::Start(GameObject& target, const TweenRequest& request) {
    Running* current = FindRunning(target, request.kind);
    if (current && current->request == request) return;

    auto tween = std::make_unique<Running>();
    tween->target = &target;
    tween->request = request;
    tween->delay = ToTicks(request.delay);
    tween->duration = ToTicks(request.duration);
    tween->skipNextDelta = frameInProgress_ && !advancing_;
    if (request.kind == TweenKind::Value) {
        // Looked up before anything changes, so a missing behaviour leaves the running tween as it was.
        tween->updated = FindCallee(target, request.onUpdate, "update");
        tween->completed = FindCallee(target, request.onComplete, "completion");
    } else if (IsFromKind(request.kind)) {
        tween->to = ReadChannel(target, request);
        tween->from = WithAxes(tween->to, request.target, request.axes);
        WriteAxes(target, request, tween->from);
        tween->begun = true;
    }
    if (current) current->ended = true;
    tweens_.push_back(std::move(tween));
    if (!advancing_) DropEnded();
}

void TweenEngine::Advance(float scaledSeconds) {
    const Ticks delta = ToTicks(scaledSeconds);
    advancing_ = true;
    // Nothing is erased during the walk, so indexes stay valid while callbacks start tweens; those
    // are appended past `startedBefore` and begin with the next frame.
    const std::size_t startedBefore = tweens_.size();
    for (std::size_t i = 0; i < startedBefore; ++i)
        if (!tweens_[i]->ended) Step(*tweens_[i], delta);
    advancing_ = false;
    DropEnded();
}

TweenEngine::Running* TweenEngine::FindRunning(const GameObject& target, TweenKind kind) const {
    for (const auto& tween : tweens_)
        if (!tween->ended && tween->request.kind == kind && tween->target.Id() == target.Id())
            return tween.get();
    return nullptr;
}

void TweenEngine::Step(Running& tween, Ticks delta) {
    GameObject* target = tween.target.Get();
    if (!target || target->PendingDestroy()) {
        tween.ended = true;
        return;
    }
    if (tween.skipNextDelta)
        tween.skipNextDelta = false;
    else
        tween.elapsed += delta;
    if (tween.elapsed < tween.delay) return;
    if (tween.request.kind == TweenKind::Value)
        StepValue(tween);
    else
        StepTransform(tween, *target);
}

void TweenEngine::StepTransform(Running& tween, GameObject& target) {
    if (!tween.begun) {
        tween.from = ReadChannel(target, tween.request);
        tween.to = tween.request.target;
        tween.begun = true;
    }
    if (tween.Finished()) {
        WriteAxes(target, tween.request, tween.to);
        tween.ended = true;
        return;
    }
    WriteAxes(target, tween.request, Vector3::Lerp(tween.from, tween.to, tween.EasedFraction()));
}

void TweenEngine::StepValue(Running& tween) {
    if (!tween.Finished()) {
        CallBound(log_, tween.updated, tween.request.onUpdate, tween.Count());
        return;
    }
    // Ended before the callbacks, so that a completion starting the next stage on this object
    // finds the slot free.
    tween.ended = true;
    CallBound(log_, tween.updated, tween.request.onUpdate, tween.request.toValue);
    CallBound(log_, tween.completed, tween.request.onComplete);
}

void TweenEngine::DropEnded() {
    std::erase_if(tweens_, [](const std::unique_ptr<Running>& tween) { return tween->ended; });
}

}  // namespace kerbside
