// Tween requests: definition structs with defaults, started on a scene object.
//
// Kinds: MoveTo / MoveFrom (world or local position), RotateTo (local Euler angles), ScaleTo /
// ScaleFrom (local scale), Value (an integer count that calls methods of behaviours on the object).
// A "from" tween puts the object at the given coordinates at once and animates it back to where it
// stood. `axes` picks the coordinates that take part; the others are left as they are.
// A request identical to the running tween of the same kind on the same object leaves it running;
// a different request of that kind replaces it.
#pragma once

#include "BehaviourCall.h"
#include "Vector3.h"

namespace kerbside {

enum class TweenKind { MoveTo, MoveFrom, RotateTo, ScaleTo, ScaleFrom, Value };
enum class Ease { Linear, Spring, EaseInOutBack };
enum class TweenLoop { None, PingPong };
enum class TweenSpace { World, Local };

struct Axes {
    bool x = true, y = true, z = true;
    static constexpr Axes All() { return {true, true, true}; }
    static constexpr Axes X() { return {true, false, false}; }
    static constexpr Axes Y() { return {false, true, false}; }
    static constexpr Axes Z() { return {false, false, true}; }
    static constexpr Axes XY() { return {true, true, false}; }
    static constexpr Axes XZ() { return {true, false, true}; }
    bool operator==(const Axes&) const = default;
};

struct TweenRequest {
    TweenKind kind = TweenKind::MoveTo;
    TweenSpace space = TweenSpace::Local;
    Axes axes = Axes::All();
    Vector3 target;  // to-value, or the from-value of a "from" tween (only the chosen axes count)
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::None;
    // Value tweens: counts from `fromValue` to `toValue`, calls `onUpdate` with each new value and
    // `onComplete` at the end, both methods of behaviours on the same object; either may be unset.
    int fromValue = 0;
    int toValue = 0;
    BehaviourCall<int> onUpdate;
    BehaviourCall<> onComplete;

    bool operator==(const TweenRequest&) const = default;
};

// The fraction of the way covered at elapsed fraction p (0 to 1) of the duration.
float Evaluate(Ease ease, float p);

}  // namespace kerbside
