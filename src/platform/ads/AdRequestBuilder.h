// Builds an AdRequest step by step, as the network's SDK does.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "AdRequest.h"

namespace kerbside::ads {

class AdRequestBuilder {
  public:
    AdRequestBuilder& AddKeyword(std::string keyword) {
        keywords_.push_back(std::move(keyword));
        return *this;
    }
    AdRequest Build() const { return AdRequest(keywords_); }

  private:
    std::vector<std::string> keywords_;
};

}  // namespace kerbside::ads
