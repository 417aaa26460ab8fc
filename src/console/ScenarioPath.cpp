/*
 * Reads a path's text into a head and a list of steps, and writes them back as text for messages.
 * Parse cuts the head at the first '.' or '[', lets a leading '@' choose between object names and
 * a class name, then collects the steps from left to right. A failure in any part ends the parse
 * with `error` filled in.
 */
#include "ScenarioPath.h"

#include <cctype>
#include <charconv>

namespace kerbside::scenario {

namespace {

bool IsIdentifier(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The whole text must be digits: from_chars takes no sign or space for an unsigned type, and the
// end test refuses `3x`. A number too large for size_t is refused as well.
std::optional<std::size_t> ParseCount(std::string_view text) {
    std::size_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits "@A/B" into names; object names may hold any character but '/', '.' and '['.
bool ParseObjectHead(std::string_view head, std::vector<std::string>& names, std::string& error) {
    // Starts past the '@'. Success leaves at least one name, which StartsAtObject depends on; `@`,
    // `@A/` and `@A//B` are refused for an empty name.
    std::size_t start = 1;
    while (true) {
        const std::size_t slash = head.find('/', start);
        const std::string_view name =
            head.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (name.empty()) {
            error = "an empty object name in " + std::string(head);
            return false;
        }
        names.emplace_back(name);
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool ParseClassHead(std::string_view head, std::string& className, int& ordinal, std::string& error) {
    const std::size_t hash = head.find('#');
    className = std::string(head.substr(0, hash));
    if (!IsIdentifier(className)) {
        error = std::string("\"").append(head).append("\" is not a class name");
        return false;
    }
    if (hash == std::string_view::npos) return true;
    auto n = ParseCount(head.substr(hash + 1));
    // The upper limit keeps the cast to int in range. Zero is refused because an ordinal of 0
    // stands for no `#N` at all.
    if (!n || *n == 0 || *n > 100000) {
        error = "the number after # in " + std::string(head) + " must count from 1";
        return false;
    }
    ordinal = static_cast<int>(*n);
    return true;
}

}  // namespace

std::optional<ScenarioPath> ScenarioPath::Parse(std::string_view text, std::string& error) {
    ScenarioPath path;
    path.text_ = std::string(text);
    const std::size_t headEnd = text.find_first_of(".[");
    const std::string_view head = text.substr(0, headEnd);
    const bool headOk = !head.empty() && head[0] == '@'
                            ? ParseObjectHead(head, path.objectNames_, error)
                            : ParseClassHead(head, path.className_, path.ordinal_, error);
    if (!headOk) return std::nullopt;
    // For `Car.wheels[2]` the head ends at 3, `.wheels` moves `pos` to 10 and `[2]` moves it to
    // 13, the end. A path without steps leaves `pos` at npos, so the loop is skipped.
    std::size_t pos = headEnd;
    while (pos < text.size()) {
        PathStep step;
        if (text[pos] == '.') {
            const std::size_t end = text.find_first_of(".[", pos + 1);
            step.member =
                std::string(text.substr(pos + 1, end == std::string_view::npos ? end : end - pos - 1));
            if (!IsIdentifier(step.member)) {
                error = "\"" + step.member + "\" in " + path.text_ + " is not a member name";
                return std::nullopt;
            }
            pos = end == std::string_view::npos ? text.size() : end;
        } else {
            const std::size_t close = text.find(']', pos);
            auto index = close == std::string_view::npos ? std::nullopt
                                                         : ParseCount(text.substr(pos + 1, close - pos - 1));
            if (!index) {
                error = "an index in " + path.text_ + " must be a whole number in brackets";
                return std::nullopt;
            }
            step.isIndex = true;
            step.index = *index;
            pos = close + 1;
        }
        path.steps_.push_back(std::move(step));
    }
    return path;
}

// Gives nullopt for a path without steps or one that ends in an index, and then leaves `member`
// untouched. The text is rebuilt so that messages about the shorter path do not show the removed
// member.
std::optional<ScenarioPath> ScenarioPath::SplitLastMember(std::string& member) const {
    if (steps_.empty() || steps_.back().isIndex) return std::nullopt;
    ScenarioPath rest = *this;
    member = rest.steps_.back().member;
    rest.steps_.pop_back();
    rest.text_ = Prefix(steps_.size() - 1);
    return rest;
}

// Builds the text from the parsed parts, so `Car#02` comes back as `Car#2`. For
// `Car.wheels[2].size`, a count of 2 gives `Car.wheels[2]`; a count past the end gives the whole
// path.
std::string ScenarioPath::Prefix(std::size_t count) const {
    std::string text;
    if (StartsAtObject()) {
        for (const std::string& name : objectNames_) {
            text += text.empty() ? '@' : '/';
            text += name;
        }
    } else {
        text = className_;
        if (ordinal_) text.append("#").append(std::to_string(ordinal_));
    }
    for (std::size_t i = 0; i < count && i < steps_.size(); ++i) {
        if (steps_[i].isIndex)
            text.append("[").append(std::to_string(steps_[i].index)).append("]");
        else
            text.append(".").append(steps_[i].member);
    }
    return text;
}

}  // namespace kerbside::scenario
