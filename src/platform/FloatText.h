// Doubles to and from text without the floating-point std::from_chars / std::to_chars, which some
// C++ libraries still lack (emscripten's libc++ among them). The forms are those of the standard
// functions, whatever the process's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbside {

// The whole text as std::from_chars reads a double (general format): an optional '-', digits with an
// optional point and exponent, or inf, infinity, nan. Null when anything else is in the text, when it
// is empty, or when the value overflows or underflows to zero.
std::optional<double> ReadDouble(std::string_view text);

// The shortest digits that read back as the same finite double, in scientific form as
// std::to_chars(..., std::chars_format::scientific) writes it: "-1.25e+02", "5e-324".
std::string ShortestScientific(double value);

}  // namespace kerbside
