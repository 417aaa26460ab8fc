// The program's own sinf, atan2f, powf and the like: as accurate as a C library's, with its answers
// at zeros, infinities and NaNs, and the ones every caller in the process reaches, Bullet's shared
// libraries included.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace kerbside {

namespace {

// Both stand in the table of special values as arguments and as wanted answers. A wanted kNaN
// means that some NaN must come back, whatever its sign or payload.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// How many floats lie between a and b (both finite).
std::int64_t UlpsApart(float a, float b) {
    // Maps a float to an integer that grows by one from each float to the next. Raw bits already
    // do so for positive floats, but negative ones run backwards, so they are mirrored: -0.0f has
    // the bits INT32_MIN and maps to 0, the same as +0.0f, and the smallest negative float maps to
    // -1. The smallest floats on either side of zero are thus 2 apart.
    auto ordered = [](float f) {
        std::int32_t bits;
        // Copying the bytes is the defined way to read a float's bits; reading through a cast
        // pointer would break the aliasing rules.
        std::memcpy(&bits, &f, sizeof bits);
        return bits < 0 ? std::int64_t{INT32_MIN} - bits : std::int64_t{bits};
    };
    // The difference is taken in 64 bits because two large floats of opposite sign lie further
    // apart than 32 bits can hold.
    return std::llabs(ordered(a) - ordered(b));
}

// One function under test with the ranges its arguments are drawn from. Functions of one argument
// are wrapped to ignore a second, so that the whole table shares one signature; their second range
// is 0 to 0.
struct Sweep {
    const char* name;
    float (*function)(float, float);
    double (*reference)(double, double);
    float low, high;              // the first argument's range
    float secondLow, secondHigh;  // the second's, where there is one
};

// The C library's float functions, as the program links them, and glibc's double ones to check them by.
const Sweep kSweeps[] = {
    {"sinf", [](float x, float) { return ::sinf(x); }, [](double x, double) { return std::sin(x); }, -100,
     100, 0, 0},
    {"cosf", [](float x, float) { return ::cosf(x); }, [](double x, double) { return std::cos(x); }, -100,
     100, 0, 0},
    {"sinf far out", [](float x, float) { return ::sinf(x); }, [](double x, double) { return std::sin(x); },
     1e4f, 1e6f, 0, 0},
    {"atanf", [](float x, float) { return ::atanf(x); }, [](double x, double) { return std::atan(x); }, -50,
     50, 0, 0},
    {"asinf", [](float x, float) { return ::asinf(x); }, [](double x, double) { return std::asin(x); }, -1, 1,
     0, 0},
    {"acosf", [](float x, float) { return ::acosf(x); }, [](double x, double) { return std::acos(x); }, -1, 1,
     0, 0},
    {"atan2f", [](float y, float x) { return ::atan2f(y, x); },
     [](double y, double x) { return std::atan2(y, x); }, -10, 10, -10, 10},
    {"powf", [](float x, float y) { return ::powf(x, y); }, [](double x, double y) { return std::pow(x, y); },
     0, 20, -8, 8},
    {"hypotf", [](float x, float y) { return ::hypotf(x, y); },
     [](double x, double y) { return std::hypot(x, y); }, -1e3f, 1e3f, -1e3f, 1e3f},
};

}  // namespace

TEST(PortableMathsTest, WithinOneUlpOfTheExactResultAndAlmostAlwaysRoundedCorrectly) {
    // The fixed seed makes a failure repeat from run to run. One generator serves the whole table,
    // so adding or moving a row changes the samples of the rows after it.
    std::mt19937 random(20270103);
    for (const Sweep& sweep : kSweeps) {
        std::uniform_real_distribution<float> first(sweep.low, sweep.high),
            second(sweep.secondLow, sweep.secondHigh);
        int misrounded = 0;
        constexpr int kSamples = 200000;
        for (int i = 0; i < kSamples; ++i) {
            const float x = first(random), y = second(random);
            const float got = sweep.function(x, y);
            // The double result carries far more digits than a float holds, so rounding it gives
            // the correctly rounded float in all but extremely rare near-ties.
            const float exact = static_cast<float>(sweep.reference(x, y));
            ASSERT_LE(UlpsApart(got, exact), 1) << sweep.name << "(" << x << ", " << y << ")";
            // Adds 1 when the result is the neighbouring float instead of the nearest; anything
            // further off has already ended the test.
            misrounded += got != exact;
        }
        // At most 2 of 200,000 samples, or one in 100,000, may miss the nearest float.
        EXPECT_LE(misrounded, 2) << sweep.name;
    }
}

TEST(PortableMathsTest, SpecialValuesAreTheCLibrarysOwn) {
    const float pi = static_cast<float>(M_PI);
    struct Case {
        const char* call;
        float got, wanted;
    };
    // The calls run while this table is being built, before the first check. The row for 2 to the
    // power -140 lies below the smallest normal float, about 2 to the power -126, so an
    // implementation that flushes such results to zero fails it.
    const Case cases[] = {
        {"sinf(-0)", ::sinf(-0.0f), -0.0f},
        {"cosf(0)", ::cosf(0.0f), 1.0f},
        {"sinf(inf)", ::sinf(kInf), kNaN},
        {"cosf(nan)", ::cosf(kNaN), kNaN},
        {"atanf(-0)", ::atanf(-0.0f), -0.0f},
        {"atanf(-inf)", ::atanf(-kInf), -pi / 2},
        {"asinf(-0)", ::asinf(-0.0f), -0.0f},
        {"asinf(1.5)", ::asinf(1.5f), kNaN},
        {"acosf(-1)", ::acosf(-1.0f), pi},
        {"acosf(1)", ::acosf(1.0f), 0.0f},
        {"atan2f(0, -0)", ::atan2f(0.0f, -0.0f), pi},
        {"atan2f(-0, 1)", ::atan2f(-0.0f, 1.0f), -0.0f},
        {"atan2f(-1, 0)", ::atan2f(-1.0f, 0.0f), -pi / 2},
        {"atan2f(inf, -inf)", ::atan2f(kInf, -kInf), 3 * pi / 4},
        {"atan2f(1, -inf)", ::atan2f(1.0f, -kInf), pi},
        {"atan2f(nan, 1)", ::atan2f(kNaN, 1.0f), kNaN},
        {"powf(nan, 0)", ::powf(kNaN, 0.0f), 1.0f},
        {"powf(1, nan)", ::powf(1.0f, kNaN), 1.0f},
        {"powf(-2, 3)", ::powf(-2.0f, 3.0f), -8.0f},
        {"powf(-2, 0.5)", ::powf(-2.0f, 0.5f), kNaN},
        {"powf(-0, -3)", ::powf(-0.0f, -3.0f), -kInf},
        {"powf(-0, 2)", ::powf(-0.0f, 2.0f), 0.0f},
        {"powf(-inf, 3)", ::powf(-kInf, 3.0f), -kInf},
        {"powf(-inf, -2)", ::powf(-kInf, -2.0f), 0.0f},
        {"powf(0.5, -inf)", ::powf(0.5f, -kInf), kInf},
        {"powf(-1, inf)", ::powf(-1.0f, kInf), 1.0f},
        {"powf(10, 40)", ::powf(10.0f, 40.0f), kInf},
        {"powf(10, -50)", ::powf(10.0f, -50.0f), 0.0f},
        {"powf(2, -140)", ::powf(2.0f, -140.0f), std::ldexp(1.0f, -140)},
        {"hypotf(nan, inf)", ::hypotf(kNaN, kInf), kInf},
        {"hypotf(3e38, 3e38)", ::hypotf(3e38f, 3e38f), kInf},
    };
    for (const Case& c : cases) {
        // A NaN equals nothing, itself included, so it needs its own test.
        if (std::isnan(c.wanted)) {
            EXPECT_TRUE(std::isnan(c.got)) << c.call << " gave " << c.got;
        } else {
            EXPECT_EQ(c.got, c.wanted) << c.call;
            // -0.0f equals 0.0f, so without the sign check sinf(-0) could return +0 unnoticed.
            EXPECT_EQ(std::signbit(c.got), std::signbit(c.wanted)) << c.call << "'s sign";
        }
    }
    // sincosf returns two values through pointers and so does not fit the table. Its results must
    // match the separate calls exactly, so that switching between the two forms changes no result.
    float sine = 0, cosine = 0;
    ::sincosf(2.5f, &sine, &cosine);
    EXPECT_EQ(sine, ::sinf(2.5f));
    EXPECT_EQ(cosine, ::cosf(2.5f));
}

// A shared library's call (Bullet's) goes to the symbol the dynamic linker finds first; it must be
// the program's, not the C library's.
TEST(PortableMathsTest, SharedLibrariesReachTheProgramsOwn) {
    for (const char* name :
         {"sinf", "cosf", "sincosf", "atanf", "atan2f", "asinf", "acosf", "powf", "hypotf"}) {
        // RTLD_DEFAULT searches in the linker's usual order, where the executable comes before its
        // libraries, but it finds only symbols the executable exports dynamically.
        void* found = dlsym(RTLD_DEFAULT, name);
        ASSERT_NE(found, nullptr) << name;
        Dl_info info{};
        // Unlike many C calls, dladdr returns 0 on failure. On success it names the file that
        // holds the address.
        ASSERT_NE(dladdr(found, &info), 0) << name;
        // The dot keeps the match to names such as libm.so.6 and leaves out other libraries whose
        // names merely begin with libm.
        EXPECT_EQ(std::string(info.dli_fname).find("libm."), std::string::npos)
            << name << " comes from " << info.dli_fname;
    }
}

}  // namespace kerbside
