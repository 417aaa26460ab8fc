// Splits one scenario line into words: blanks separate words, a word in double quotes may hold
// blanks, and inside quotes \" and \\ are the only escapes. Blank lines and comments give no words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptWord.h"

namespace kerbside::scenario {

class ScriptTokenizer {
  public:
    // The words of the line, or nullopt with `error` saying what is malformed.
    static std::optional<std::vector<ScriptWord>> Split(std::string_view line, std::string& error);
};

}  // namespace kerbside::scenario
