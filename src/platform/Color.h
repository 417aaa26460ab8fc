// An RGBA colour with components from 0 to 1.
#pragma once

namespace kerbside {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
};

}  // namespace kerbside
