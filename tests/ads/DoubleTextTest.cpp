// A reward amount is logged as the ad network's own code prints a double: shortest round-trip digits,
// fixed notation between 1E-05 and 1E+15, scientific with a signed two-digit exponent outside.
#include <gtest/gtest.h>

#include <limits>

#include "ads/DoubleText.h"

namespace kerbside {
namespace {

TEST(DoubleTextTest, PrintsTheShortestFormThatReadsBackTheSame) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10.0, "10"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {100.0, "100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleText(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace kerbside
