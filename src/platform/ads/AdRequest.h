// One ad request: the targeting keywords sent with a single load. Built by AdRequestBuilder.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kerbside::ads {

class AdRequest {
  public:
    AdRequest() = default;
    explicit AdRequest(std::vector<std::string> keywords) : keywords_(std::move(keywords)) {}

    const std::vector<std::string>& Keywords() const { return keywords_; }

  private:
    std::vector<std::string> keywords_;
};

}  // namespace kerbside::ads
