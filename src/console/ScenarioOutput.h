// Where the console writes: standard output, one whole line per write, so lines heard from other
// threads (log lines of the ads SDK) never split a line of the run.
#pragma once

#include <mutex>
#include <string_view>

namespace kerbside::scenario {

class ScenarioOutput {
  public:
    void Line(std::string_view text);

  private:
    std::mutex mutex_;
};

}  // namespace kerbside::scenario
