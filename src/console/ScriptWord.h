// One word of a scenario line: its text with quotes and escapes removed, and whether it was quoted
// (a quoted word is always a string, never a number, name or keyword).
#pragma once

#include <string>

namespace kerbside::scenario {

struct ScriptWord {
    std::string text;
    bool quoted = false;
    bool operator==(const ScriptWord&) const = default;
};

}  // namespace kerbside::scenario
