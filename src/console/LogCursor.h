// The place in the game's log from which the next log expectation searches. `expect log` moves it past
// the line it matched, so a sequence of log expectations checks their order; `log mark` moves it to
// the end of what has been written so far.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/LogSink.h"

namespace kerbside::scenario {

class LogCursor {
  public:
    explicit LogCursor(const LogSink& sink) : sink_(sink) {}

    // The first line from the cursor on that `matches`; moves the cursor past it.
    bool Advance(const std::function<bool(const LogLine&)>& matches);
    // Whether a line from the cursor on matches; leaves the cursor where it is.
    std::optional<LogLine> FindAfter(const std::function<bool(const LogLine&)>& matches) const;
    std::size_t CountAll(const std::function<bool(const LogLine&)>& matches) const;
    void Mark() { position_ = sink_.Count(); }
    std::size_t Position() const { return position_; }

  private:
    const LogSink& sink_;
    std::size_t position_ = 0;
};

}  // namespace kerbside::scenario
