#include "FloatText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kerbside {

namespace {

// strtod reads the locale's decimal point; the texts here always use '.'.
std::string WithLocalePoint(std::string text) {
    const char point = *std::localeconv()->decimal_point;
    if (point != '.') std::replace(text.begin(), text.end(), '.', point);
    return text;
}

std::string WithDotPoint(std::string text) {
    const char point = *std::localeconv()->decimal_point;
    if (point != '.') std::replace(text.begin(), text.end(), point, '.');
    return text;
}

// strtod also takes what from_chars refuses: leading blanks, a '+', hexadecimal.
bool FromCharsForm(std::string_view text) {
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    return text.find_first_of("xX") == std::string_view::npos;
}

}  // namespace

std::optional<double> ReadDouble(std::string_view text) {
    if (!FromCharsForm(text)) return std::nullopt;
    const std::string copy = WithLocalePoint(std::string(text));
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // strtod also flags a value it reads as a subnormal, which from_chars takes.
    if (errno == ERANGE && (value == 0 || std::isinf(value))) return std::nullopt;
    return value;
}

std::string ShortestScientific(double value) {
    char buffer[40];
    // 17 significant digits always read back; the first precision that does is the shortest.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (std::strtod(buffer, nullptr) == value || digits == 17) break;
    }
    return WithDotPoint(buffer);
}

}  // namespace kerbside
