// The one place debug and error lines go: stderr (unless quietened), the log file in the player's folder,
// and an in-memory record in arrival order that the scenario console reads. Safe from any thread.
#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DebugLog.h"

namespace kerbside {

struct LogLine {
    bool isError = false;
    std::string text;
};

class LogSink : public DebugLog {
  public:
    // Called with the sink's lock held, so listeners see lines in the order they are recorded.
    // A listener must not write to this sink (it would wait on its own lock).
    using Listener = std::function<void(const LogLine&)>;

    void Debug(std::string_view line) override;
    void Error(std::string_view line) override;

    // Appends every later line to the file at `path`, creating its folders. On failure the sink
    // records an error line, keeps logging elsewhere, and returns false.
    bool OpenFile(const std::string& path);
    // Whether lines are also written to stderr (on by default).
    void SetEcho(bool echo);
    // The listener first hears every line already recorded, then each later one.
    void AddListener(Listener listener);

    std::vector<LogLine> Lines() const;
    std::size_t Count() const;
    std::size_t ErrorCount() const;

  private:
    void Record(bool isError, std::string_view text);

    mutable std::mutex mutex_;
    bool echo_ = true;
    std::ofstream file_;
    std::vector<LogLine> lines_;
    std::size_t errorCount_ = 0;
    std::vector<Listener> listeners_;
};

}  // namespace kerbside
