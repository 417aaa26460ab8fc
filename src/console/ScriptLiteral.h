// A value as a script writes it: a number (with an optional tolerance, `1.5~0.01`), a quoted string,
// true/false, none, an object name (`@Name`), `_` (leave this one uncompared), or a bare word.
#pragma once

#include <optional>
#include <string>

#include "ScriptWord.h"

namespace kerbside::scenario {

class ScriptLiteral {
  public:
    enum class Kind { Number, String, Bool, None, ObjectPath, Skip, Word };

    static ScriptLiteral Parse(const ScriptWord& word);

    Kind GetKind() const { return kind_; }
    bool IsInteger() const { return kind_ == Kind::Number && isInteger_; }
    double Number() const { return number_; }
    int Integer() const { return static_cast<int>(number_); }
    std::optional<double> Tolerance() const { return tolerance_; }
    bool Flag() const { return flag_; }
    // The string, the bare word, or the object path without its '@'.
    const std::string& Text() const { return text_; }
    // The literal as the script wrote it, for messages.
    std::string Written() const;

  private:
    Kind kind_ = Kind::Word;
    double number_ = 0;
    bool isInteger_ = false;
    std::optional<double> tolerance_;
    bool flag_ = false;
    std::string text_;
};

}  // namespace kerbside::scenario
