// Tween requests of the game's moves, turns, pulses and counts, built in one place so each call names
// only what sets it apart: the axes, the value it goes to or comes from, its timing and easing.
#pragma once

#include "platform/Tween.h"

namespace kerbside {

// The object moves from where it stands to `to` on `axes`.
inline TweenRequest MoveTo(TweenSpace space, Axes axes, Vector3 to, float duration) {
    TweenRequest request;
    request.kind = TweenKind::MoveTo;
    request.space = space;
    request.axes = axes;
    request.target = to;
    request.duration = duration;
    return request;
}

// The object jumps to `from` on `axes` at once and moves back to where it stands.
inline TweenRequest MoveFrom(TweenSpace space, Axes axes, Vector3 from, float duration, float delay,
                             Ease ease) {
    TweenRequest request = MoveTo(space, axes, from, duration);
    request.kind = TweenKind::MoveFrom;
    request.delay = delay;
    request.ease = ease;
    return request;
}

// The object turns to the local Euler `angles` on `axes`.
inline TweenRequest RotateTo(Axes axes, Vector3 angles, float duration) {
    TweenRequest request = MoveTo(TweenSpace::Local, axes, angles, duration);
    request.kind = TweenKind::RotateTo;
    return request;
}

// The object grows or shrinks to the scale `to` on `axes`; a ping-pong loop makes it pulse.
inline TweenRequest ScaleTo(Axes axes, Vector3 to, float duration, TweenLoop loop) {
    TweenRequest request = MoveTo(TweenSpace::Local, axes, to, duration);
    request.kind = TweenKind::ScaleTo;
    request.loop = loop;
    return request;
}

// The object takes the scale `from` on `axes` at once and grows back to its own scale.
inline TweenRequest ScaleFrom(Axes axes, Vector3 from, float duration, float delay, Ease ease) {
    TweenRequest request = MoveFrom(TweenSpace::Local, axes, from, duration, delay, ease);
    request.kind = TweenKind::ScaleFrom;
    return request;
}

// Counts from `from` to `to`, calling `onUpdate` with each new value and `onComplete` at the end,
// methods of behaviours on the counting object.
inline TweenRequest CountTo(int from, int to, float duration, BehaviourCall<int> onUpdate,
                            BehaviourCall<> onComplete) {
    TweenRequest request;
    request.kind = TweenKind::Value;
    request.duration = duration;
    request.fromValue = from;
    request.toValue = to;
    request.onUpdate = onUpdate;
    request.onComplete = onComplete;
    return request;
}

}  // namespace kerbside
