// The PATH of a script line, as written: a head naming a live behaviour of a class (`Class`,
// `Class#N`) or an active object (`@Name`, `@Parent/Child`), then steps: `.member` into a field or
// through a reference, `[K]` into a list. Only the syntax; PathResolver gives it meaning.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kerbside::scenario {

struct PathStep {
    bool isIndex = false;
    std::string member;     // for a member step
    std::size_t index = 0;  // for an index step
};

class ScenarioPath {
  public:
    // The path, or nullopt with `error` saying what is malformed.
    static std::optional<ScenarioPath> Parse(std::string_view text, std::string& error);

    bool StartsAtObject() const { return !objectNames_.empty(); }
    // For `@A/B`: {"A", "B"}.
    const std::vector<std::string>& ObjectNames() const { return objectNames_; }
    const std::string& ClassName() const { return className_; }
    // N of `Class#N` (from 1), or 0 when none was written.
    int Ordinal() const { return ordinal_; }
    const std::vector<PathStep>& Steps() const { return steps_; }
    const std::string& Text() const { return text_; }

    // The path without its last step, when that is a member step (`LevelManager.Pause` gives
    // `LevelManager` and "Pause").
    std::optional<ScenarioPath> SplitLastMember(std::string& member) const;
    // The text of the head and the first `count` steps, for messages.
    std::string Prefix(std::size_t count) const;

  private:
    std::string text_;
    std::vector<std::string> objectNames_;
    std::string className_;
    int ordinal_ = 0;
    std::vector<PathStep> steps_;
};

}  // namespace kerbside::scenario
