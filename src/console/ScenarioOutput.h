// Where the console writes: standard output, one whole line per write, so lines heard from other
// threads (log lines of the ads SDK) never split a line of the run.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace kerbside::scenario {

// A line echoes what a script holds: no byte of it may act on the terminal (an escape sequence),
// and a line stays short enough to read whatever a script's values are.
inline constexpr std::size_t kLongestOutputLine = 2000;

// `text` with every control byte but a tab or a line break written as \xNN, and cut after
// kLongestOutputLine bytes with the count of the bytes left out.
std::string PrintableLine(std::string_view text);

class ScenarioOutput {
  public:
    void Line(std::string_view text);

  private:
    std::mutex mutex_;
};

}  // namespace kerbside::scenario
