#include "ScenarioOutput.h"

#include <cstdio>
#include <string>

namespace kerbside::scenario {

void ScenarioOutput::Line(std::string_view text) {
    std::string line(text);
    line.push_back('\n');
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace kerbside::scenario
