// What a rewarded ad grants when the user has watched it.
#pragma once

#include <string>

namespace kerbside::ads {

struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace kerbside::ads
