// The portable double reader and writer must agree with the standard library's floating-point
// from_chars / to_chars, which they stand in for where the library lacks them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/FloatText.h"

namespace kerbside {

namespace {

// Accepts a text only when from_chars uses all of it. On its own from_chars stops at the first
// character that doesn't fit and still reports success, so "1x" would read as 1; the check on end
// turns that into nullopt. Out-of-range texts such as "1.8e308" come back through error.
std::optional<double> StandardRead(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Without a precision argument to_chars writes the fewest digits that read back to the same
// double. It adds no terminating zero, so the string's end is taken from result.ptr.
std::string StandardScientific(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, result.ptr);
}

}  // namespace

TEST(FloatTextTest, ReadsWhatFromCharsReadsAndRefusesTheRest) {
    const char* const texts[] = {
        "0",
        "-0",
        "1",
        "10",
        "0.5",
        ".5",
        "5.",
        "-2.25",
        "1e3",
        "1E3",
        "1e+3",
        "1e-3",
        "2.5e-7",
        "123456789",
        "1e308",
        "1.8e308",
        "1e-400",
        "5e-324",
        "4e-320",
        "inf",
        "-inf",
        "INF",
        "infinity",
        "nan",
        "NaN",
        "",
        "-",
        "+1",
        " 1",
        "1 ",
        "1x",
        "0x10",
        "0x1p3",
        "1e",
        "1e+",
        "e5",
        ".",
        "--1",
        "1.2.3",
        "3~0.1",
        "1,5",
        "0.1f",
        "999999999999999999999",
        "1.7976931348623157e308",
        "2.2250738585072014e-308",
        "0.30000000000000004",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto standard = StandardRead(text);
        const auto portable = ReadDouble(text);
        // An ASSERT, because past the continue below both optionals are dereferenced, and only
        // this equality tells that the portable one holds a value too.
        ASSERT_EQ(standard.has_value(), portable.has_value());
        if (!standard) continue;
        if (std::isnan(*standard)) {
            EXPECT_TRUE(std::isnan(*portable));
        } else {
            // Bytes are compared because == would take -0 for 0. A NaN is matched by kind only, as
            // its sign and payload bits may differ.
            EXPECT_EQ(std::memcmp(&*standard, &*portable, sizeof(double)), 0)
                << *standard << " " << *portable;
        }
    }
}

TEST(FloatTextTest, WritesTheShortestDigitsAsToCharsDoes) {
    std::vector<double> values = {1,
                                  -1,
                                  0.1,
                                  0.5,
                                  1e-5,
                                  1.5e20,
                                  123.456,
                                  1.0 / 3,
                                  2.0 / 3,
                                  1e300,
                                  1e-300,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  9007199254740993.0,
                                  0.30000000000000004};
    std::mt19937_64 bits(42);
    // Random bit patterns spread over the whole exponent range, where numbers drawn from an
    // interval would cluster at a few magnitudes. The fixed seed repeats the same values on each
    // run. Infinities, NaNs and zeros are dropped, and the 20000 include the listed values.
    while (values.size() < 20000) {
        double value = 0;
        const std::uint64_t pattern = bits();
        std::memcpy(&value, &pattern, sizeof value);
        if (std::isfinite(value) && value != 0) values.push_back(value);
    }
    for (double value : values) ASSERT_EQ(ShortestScientific(value), StandardScientific(value)) << value;
}

}  // namespace kerbside
