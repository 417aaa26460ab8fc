// Listens to the game's log while a script runs: echoes every line under --trace, and notices the
// error lines that say a behaviour used a destroyed or unset reference, which fail the run at the
// line being run even when no expectation looks at the log.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "ScenarioOutput.h"
#include "engine/LogSink.h"

namespace kerbside::scenario {

class LogWatch {
  public:
    LogWatch(ScenarioOutput& output, bool trace) : output_(output), trace_(trace) {}
    // The watch must outlive the sink (declare it first): the sink keeps calling it.
    void Listen(LogSink& sink);

    // The first missing-reference error since the last call, if any.
    std::optional<std::string> TakeMissingReference();
    static bool IsMissingReference(const LogLine& line);

  private:
    void Hear(const LogLine& line);

    ScenarioOutput& output_;
    bool trace_;
    std::mutex mutex_;
    std::optional<std::string> missingReference_;
};

}  // namespace kerbside::scenario
