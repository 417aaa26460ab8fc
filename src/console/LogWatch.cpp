/*
 * Hands each line the sink reports to Hear, which echoes it when tracing and keeps the text of the
 * first missing-reference error until TakeMissingReference returns and clears it. The mutex guards
 * that kept text.
 */
#include "LogWatch.h"

#include <utility>

namespace kerbside::scenario {

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    // The size test must come first, as the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Lines written while the session was being set up (a damaged store moved aside) are heard too.
void LogWatch::Listen(LogSink& sink) {
    sink.AddListener([this](const LogLine& line) { Hear(line); });
}

bool LogWatch::IsMissingReference(const LogLine& line) {
    return line.isError && (EndsWith(line.text, "use of a destroyed object") ||
                            EndsWith(line.text, "use of an unset reference"));
}

void LogWatch::Hear(const LogLine& line) {
    if (trace_) output_.Line((line.isError ? "[error] " : "[debug] ") + line.text);
    if (!IsMissingReference(line)) return;
    std::lock_guard lock(mutex_);
    if (!missingReference_) missingReference_ = line.text;
}

std::optional<std::string> LogWatch::TakeMissingReference() {
    std::lock_guard lock(mutex_);
    return std::exchange(missingReference_, std::nullopt);
}

}  // namespace kerbside::scenario
