/*
 * Works out an axis value from two sources, the held keys and the values set in `axes_`.
 */
#include "InputFrame.h"

#include <cmath>

#include "platform/AxisNames.h"

namespace kerbside {

float InputFrame::KeyAxis(std::string_view axis) const {
    auto held = [&](Key a, Key b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel to 0, and holding Right and D together still gives 1.
    if (axis == axis_names::kHorizontal) return held(Key::Right, Key::D) - held(Key::Left, Key::A);
    if (axis == axis_names::kVertical) return held(Key::Up, Key::W) - held(Key::Down, Key::S);
    return 0;
}

float InputFrame::GetAxisRaw(std::string_view axis) const {
    auto it = axes_.find(axis);
    const float set = it == axes_.end() ? 0.0f : it->second;
    const float keys = KeyAxis(axis);
    // The larger magnitude wins: keys at -1 beat a set 0.4. On a tie, such as -1 against 1, the
    // set value stays.
    return std::fabs(keys) > std::fabs(set) ? keys : set;
}

}  // namespace kerbside
