// The names of the input state's axes: the keyboard's steering and driving, and the mouse's look.
// Scenario scripts name them too, so the texts never change.
#pragma once

#include <array>
#include <string_view>

namespace kerbside::axis_names {

inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";
inline constexpr const char* kMouseX = "Mouse X";
inline constexpr const char* kMouseY = "Mouse Y";
inline constexpr std::array<std::string_view, 4> kAll{kHorizontal, kVertical, kMouseX, kMouseY};

}  // namespace kerbside::axis_names
