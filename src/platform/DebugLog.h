// Debug and error lines. Safe to call from any thread.
#pragma once

#include <string_view>

namespace kerbside {

class DebugLog {
  public:
    virtual ~DebugLog() = default;
    virtual void Debug(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

}  // namespace kerbside
