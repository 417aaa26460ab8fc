#include "DoubleText.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/FloatText.h"

namespace kerbside {

namespace {

struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros, at least one digit
    int exponent = 0;    // of the first digit: value = 0.d1d2... x 10^(exponent + 1)
};

// The shortest round-trip digits of a finite value.
Decimal Decompose(double value) {
    const std::string written = ShortestScientific(value);
    std::string_view text(written);
    Decimal decimal;
    if (text.front() == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') decimal.digits += c;
    decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

std::string Fixed(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
    if (d.exponent + 1 >= count) return d.digits + std::string(d.exponent + 1 - count, '0');
    return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

std::string Scientific(const Decimal& d) {
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) mantissa.append(".").append(d.digits, 1);
    const int magnitude = std::abs(d.exponent);
    return mantissa + (d.exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

}  // namespace

std::string DoubleText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\u221E" : "\u221E";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const Decimal decimal = Decompose(value);
    const bool fixed = decimal.exponent > -5 && decimal.exponent < 15;
    // Appended rather than "-" + text: GCC 12's Release build misreads the latter as an overlapping copy.
    std::string text = decimal.negative ? "-" : "";
    text += fixed ? Fixed(decimal) : Scientific(decimal);
    return text;
}

}  // namespace kerbside
