/*
 * Runs the log searches, each over its own list of the sink's lines taken at the call: Advance and
 * FindAfter start at position_, which a successful Advance moves on, while CountAll starts at the
 * first line.
 */
#include "LogCursor.h"

#include <algorithm>

namespace kerbside::scenario {

bool LogCursor::Advance(const std::function<bool(const LogLine&)>& matches) {
    const std::vector<LogLine> lines = sink_.Lines();
    for (std::size_t i = position_; i < lines.size(); ++i) {
        if (!matches(lines[i])) continue;
        // One past the match, so that one line cannot satisfy two expectations.
        position_ = i + 1;
        return true;
    }
    return false;
}

std::optional<LogLine> LogCursor::FindAfter(const std::function<bool(const LogLine&)>& matches) const {
    const std::vector<LogLine> lines = sink_.Lines();
    for (std::size_t i = position_; i < lines.size(); ++i)
        if (matches(lines[i])) return lines[i];
    return std::nullopt;
}

std::size_t LogCursor::CountAll(const std::function<bool(const LogLine&)>& matches) const {
    const std::vector<LogLine> lines = sink_.Lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), matches));
}

}  // namespace kerbside::scenario
