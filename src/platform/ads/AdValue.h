// The revenue of one paid event: a currency code and a value in micro-units of that currency.
#pragma once

#include <cstdint>
#include <string>

namespace kerbside::ads {

struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

}  // namespace kerbside::ads
