// An error of the consent facility: a failed information update, form load or form show.
#pragma once

#include <string>
#include <utility>

namespace kerbside::ads {

class FormError {
  public:
    FormError(int errorCode, std::string message) : errorCode_(errorCode), message_(std::move(message)) {}

    int ErrorCode() const { return errorCode_; }
    const std::string& Message() const { return message_; }
    // The form written to the error log.
    std::string ToString() const { return "FormError " + std::to_string(errorCode_) + ": " + message_; }

  private:
    int errorCode_;
    std::string message_;
};

}  // namespace kerbside::ads
