// What running (or checking) one scenario line gave: it held, it failed (a state of the game, exit 1),
// or the script cannot run (exit 2).
#pragma once

#include <string>

namespace kerbside::scenario {

class CommandOutcome {
  public:
    enum class Kind { Ok, Failed, Refused };

    static CommandOutcome Ok() { return {Kind::Ok, ""}; }
    static CommandOutcome Failed(std::string message) { return {Kind::Failed, std::move(message)}; }
    // Failed with the usual "expected WHAT, got WHAT" wording.
    static CommandOutcome Expected(const std::string& what, const std::string& got) {
        return Failed("expected " + what + ", got " + got);
    }
    static CommandOutcome Refused(std::string reason) { return {Kind::Refused, std::move(reason)}; }

    Kind GetKind() const { return kind_; }
    bool IsOk() const { return kind_ == Kind::Ok; }
    const std::string& Message() const { return message_; }
    int ExitCode() const { return kind_ == Kind::Ok ? 0 : kind_ == Kind::Failed ? 1 : 2; }

  private:
    CommandOutcome(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}
    Kind kind_;
    std::string message_;
};

}  // namespace kerbside::scenario
