// Tween requests of the screens' slide-ins and scale-ins, built in one place so each call names only
// what sets it apart: the axis, the value it comes from, its timing and easing.
#pragma once

#include "platform/Tween.h"

namespace kerbside {

// The object jumps to `from` on `axes` at once and moves back to where it stands.
inline TweenRequest MoveFrom(TweenSpace space, Axes axes, Vector3 from, float duration, float delay,
                             Ease ease) {
    TweenRequest request;
    request.kind = TweenKind::MoveFrom;
    request.space = space;
    request.axes = axes;
    request.target = from;
    request.duration = duration;
    request.delay = delay;
    request.ease = ease;
    return request;
}

// The object takes the scale `from` on `axes` at once and grows back to its own scale.
inline TweenRequest ScaleFrom(Axes axes, Vector3 from, float duration, float delay, Ease ease) {
    TweenRequest request = MoveFrom(TweenSpace::Local, axes, from, duration, delay, ease);
    request.kind = TweenKind::ScaleFrom;
    return request;
}

}  // namespace kerbside
