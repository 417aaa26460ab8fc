// An error the mobile ads SDK reports: a failed load, a failed show or a failed ad-inspector opening.
// Callers log either its message alone or its full string form, which also names the code and domain.
#pragma once

#include <string>
#include <utility>

namespace kerbside::ads {

class AdError {
  public:
    AdError(int code, std::string domain, std::string message)
        : code_(code), domain_(std::move(domain)), message_(std::move(message)) {}

    int GetCode() const { return code_; }
    const std::string& GetDomain() const { return domain_; }
    const std::string& GetMessage() const { return message_; }
    std::string ToString() const {
        return "Code: " + std::to_string(code_) + ", Domain: " + domain_ + ", Message: " + message_;
    }

  private:
    int code_;
    std::string domain_;
    std::string message_;
};

}  // namespace kerbside::ads
