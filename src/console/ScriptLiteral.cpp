/*
 * Sorts one script word into a typed literal and writes literals back as script text for messages.
 * Parse tries the fixed forms first, then a whole number, then a decimal with an optional
 * tolerance. It never reports an error: a word that fits no form keeps the default kind Word, and
 * the caller decides by kind whether that will do.
 */
#include "ScriptLiteral.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/FloatText.h"

namespace kerbside::scenario {

namespace {

// An infinite or NaN result counts as no number, so neither a value nor a tolerance can be one.
std::optional<double> ParseFloat(std::string_view text) {
    const std::optional<double> value = ReadDouble(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Reads into 64 bits first, so 3000000000 is parsed and then turned down by the int range check
// instead of wrapping. The whole word must be used up: "12x" stops at the x and is no integer.
std::optional<int> ParseInt(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

ScriptLiteral ScriptLiteral::Parse(const ScriptWord& word) {
    ScriptLiteral literal;
    literal.text_ = word.text;
    // Must come before the other forms, so that "true" or "5" in quotes stays a string.
    if (word.quoted) {
        literal.kind_ = Kind::String;
        return literal;
    }
    const std::string& text = word.text;
    if (text == "true" || text == "false") {
        literal.kind_ = Kind::Bool;
        literal.flag_ = text == "true";
    } else if (text == "none") {
        literal.kind_ = Kind::None;
    } else if (text == "_") {
        literal.kind_ = Kind::Skip;
    } else if (text.size() > 1 && text[0] == '@') {
        // A lone '@' names nothing, so the size test keeps it from becoming an empty path.
        literal.kind_ = Kind::ObjectPath;
        literal.text_ = text.substr(1);
    } else if (auto integer = ParseInt(text)) {
        literal.kind_ = Kind::Number;
        literal.isInteger_ = true;
        literal.number_ = *integer;
    } else {
        // Without a tilde, find gives npos and substr takes the whole word. "1.5~0.01" splits into
        // 1.5 and 0.01.
        const std::size_t tilde = text.find('~');
        const std::string_view number = std::string_view(text).substr(0, tilde);
        auto value = ParseFloat(number);
        std::optional<double> tolerance;
        if (tilde != std::string::npos) tolerance = ParseFloat(std::string_view(text).substr(tilde + 1));
        // A bad tolerance spoils the whole number: "1.5~-1" stays a Word and does not fall back to
        // the default tolerance. "5~1" arrives here too, so it is a Number for which IsInteger is
        // false.
        if (value && (tilde == std::string::npos || (tolerance && *tolerance >= 0))) {
            literal.kind_ = Kind::Number;
            literal.number_ = *value;
            literal.tolerance_ = tolerance;
        }
    }
    return literal;
}

// Only strings and object paths lost their marks in Parse. Other kinds still hold the full word,
// tolerance included.
std::string ScriptLiteral::Written() const {
    switch (kind_) {
        case Kind::String:
            return "\"" + text_ + "\"";
        case Kind::ObjectPath:
            return "@" + text_;
        default:
            return text_;
    }
}

}  // namespace kerbside::scenario
