// The C library's single-precision transcendental functions, defined by the game itself.
//
// A drive must come out bit for bit the same on the desktop and in the browser, but glibc and musl
// compute sinf, atan2f and the like by different methods, which now and then differ in the last
// bit; a physics step later the two drives part. These definitions take the place of the C
// library's in every program that links the game: the linker prefers a program's own symbol to the
// C library's, and on the desktop the dynamic linker does the same for the calls inside the shared
// Bullet libraries (the program exports the symbols they import). So Bullet, the game's own code
// and every other library in the process compute them here, alike everywhere.
//
// Each is computed in double precision from IEEE additions, multiplications, divisions and square
// roots only, which every build performs identically (no fused multiply-add: -ffp-contract=off),
// and rounded once to float. That is correctly rounded but for inputs whose result lies within
// about 2^-50 of a float's rounding boundary. Large arguments of sinf and cosf are reduced less
// accurately than a C library would, but just as reproducibly.
//
// No function here calls a standard transcendental function, so a compiler's rewriting of calls
// (sinf and cosf of one value into sincosf, for one) cannot send one of them back into itself.
#include <cmath>
#include <initializer_list>
#include <limits>

namespace kerbside {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kTwoPi = 6.283185307179586;
// pi/2 in three parts, the first two of 33 bits, so that k times them is exact for |k| < 2^20.
constexpr double kHalfPiHigh = 1.5707963267341256;
constexpr double kHalfPiMiddle = 6.077100506303966e-11;
constexpr double kHalfPiLow = 2.0222662487959506e-21;
// ln 2 in two parts, the first of 32 bits.
constexpr double kLn2High = 0.6931471803691238;
constexpr double kLn2Low = 1.9082149292705877e-10;
constexpr double kSqrtHalf = 0.7071067811865476;
// Beyond this, reduction by whole turns first keeps the quadrant count exact.
constexpr double kLargeAngle = 1.0e6;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A polynomial by Horner's rule, its coefficients from the highest power down.
double Horner(double x, std::initializer_list<double> coefficients) {
    double sum = 0.0;
    for (double c : coefficients) sum = sum * x + c;
    return sum;
}

// sin r and cos r for |r| <= pi/4 (a little more after reduction): Taylor series whose first left-out
// terms are below 1e-16 of the result.
double SineNearZero(double r) {
    const double r2 = r * r;
    return r + r * r2 *
                   Horner(r2, {-1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0,
                               -1.0 / 5040.0, 1.0 / 120.0, -1.0 / 6.0});
}

double CosineNearZero(double r) {
    const double r2 = r * r;
    return 1.0 + r2 * Horner(r2, {1.0 / 20922789888000.0, -1.0 / 87178291200.0, 1.0 / 479001600.0,
                                  -1.0 / 3628800.0, 1.0 / 40320.0, -1.0 / 720.0, 1.0 / 24.0, -0.5});
}

struct Reduced {
    double r;     // the angle less a whole number of quarter turns
    int quarter;  // that number, modulo 4
};

Reduced ReduceAngle(double x) {
    if (std::fabs(x) > kLargeAngle) x = std::fmod(x, kTwoPi);
    const double k = std::nearbyint(x * kTwoOverPi);
    const double r = ((x - k * kHalfPiHigh) - k * kHalfPiMiddle) - k * kHalfPiLow;
    return {r, static_cast<int>(static_cast<long long>(k) & 3)};
}

double SineOf(const Reduced& a) {
    switch (a.quarter) {
        case 0:
            return SineNearZero(a.r);
        case 1:
            return CosineNearZero(a.r);
        case 2:
            return -SineNearZero(a.r);
        default:
            return -CosineNearZero(a.r);
    }
}

double CosineOf(const Reduced& a) { return SineOf({a.r, (a.quarter + 1) & 3}); }

// atan t for |t| <= 1: two halvings of the angle (atan t = 2 atan(t / (1 + sqrt(1 + t^2)))) bring t
// within tan(pi/16), where the series to t^23 is enough.
double ArcTangentUpToOne(double t) {
    for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    const double series = t + t * t2 *
                                  Horner(t2, {-1.0 / 23, 1.0 / 21, -1.0 / 19, 1.0 / 17, -1.0 / 15, 1.0 / 13,
                                              -1.0 / 11, 1.0 / 9, -1.0 / 7, 1.0 / 5, -1.0 / 3});
    return 4.0 * series;
}

double ArcTangent(double t) {
    if (std::fabs(t) <= 1.0) return ArcTangentUpToOne(t);
    return std::copysign(kHalfPi, t) - ArcTangentUpToOne(1.0 / t);
}

// The angle of the point (x, y), with the C library's answers for zeros, infinities and NaNs.
double AngleOf(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const bool behind = std::signbit(x);
    if (y == 0.0) return behind ? std::copysign(kPi, y) : y;
    if (std::isinf(y)) {
        if (std::isinf(x)) return std::copysign(behind ? 3.0 * kQuarterPi : kQuarterPi, y);
        return std::copysign(kHalfPi, y);
    }
    if (x == 0.0) return std::copysign(kHalfPi, y);
    if (std::isinf(x)) return behind ? std::copysign(kPi, y) : std::copysign(0.0, y);
    const double a = ArcTangent(std::fabs(y) / std::fabs(x));
    return std::copysign(behind ? kPi - a : a, y);
}

// ln x for finite x > 0: x = m 2^e with m in [sqrt(1/2), sqrt(2)), and ln m = 2 atanh s for
// s = (m - 1) / (m + 1), |s| < 0.172, by its series to s^23.
double NaturalLog(double x) {
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2.0;
        --e;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    const double series = s + s * s2 *
                                  Horner(s2, {1.0 / 23, 1.0 / 21, 1.0 / 19, 1.0 / 17, 1.0 / 15, 1.0 / 13,
                                              1.0 / 11, 1.0 / 9, 1.0 / 7, 1.0 / 5, 1.0 / 3});
    return e * kLn2High + (e * kLn2Low + 2.0 * series);
}

// e^x, for x within a float's range (the caller has sent larger ones to 0 or infinity): x = k ln 2
// + r, |r| <= ln 2 / 2, and e^r by its series to r^13.
double Exponential(double x) {
    const double k = std::nearbyint(x / (kLn2High + kLn2Low));
    const double r = (x - k * kLn2High) - k * kLn2Low;
    const double series = Horner(
        r, {1.0 / 6227020800.0, 1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0,
            1.0 / 40320.0, 1.0 / 5040.0, 1.0 / 720.0, 1.0 / 120.0, 1.0 / 24.0, 1.0 / 6.0, 0.5, 1.0, 1.0});
    return std::ldexp(series, static_cast<int>(k));
}

bool IsInteger(double y) { return std::trunc(y) == y; }
// Every float from 2^24 up is even.
bool IsOddInteger(double y) { return std::fabs(y) < 16777216.0 && IsInteger(y) && std::fmod(y, 2.0) != 0.0; }

// x^y by the C library's rules for zeros, infinities, NaNs and negative bases.
double Power(double x, double y) {
    if (y == 0.0 || x == 1.0) return 1.0;
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    if (std::isinf(y)) {
        const double size = std::fabs(x);
        if (size == 1.0) return 1.0;
        return (size < 1.0) == (y < 0.0) ? kInfinity : 0.0;
    }
    const bool oddPower = IsOddInteger(y);
    if (x == 0.0 || std::isinf(x)) {
        const bool large = (x == 0.0) == (y < 0.0);
        const double size = large ? kInfinity : 0.0;
        return oddPower ? std::copysign(size, x) : size;
    }
    if (x < 0.0 && !IsInteger(y)) return kNaN;
    const double exponent = y * NaturalLog(std::fabs(x));
    // Past these, the float result is infinite or zero however it rounds.
    double size = 0.0;
    if (exponent > 100.0) {
        size = kInfinity;
    } else if (exponent > -110.0) {
        size = Exponential(exponent);
    }
    return x < 0.0 && oddPower ? -size : size;
}

}  // namespace
}  // namespace kerbside

// The C library's names, for every caller in the program.
extern "C" {

float sinf(float x) {
    if (x == 0.0f || !std::isfinite(x)) return x == 0.0f ? x : kerbside::kNaN;
    return static_cast<float>(kerbside::SineOf(kerbside::ReduceAngle(x)));
}

float cosf(float x) {
    if (!std::isfinite(x)) return kerbside::kNaN;
    return static_cast<float>(kerbside::CosineOf(kerbside::ReduceAngle(x)));
}

void sincosf(float x, float* sine, float* cosine) {
    if (x == 0.0f || !std::isfinite(x)) {
        *sine = x == 0.0f ? x : kerbside::kNaN;
        *cosine = x == 0.0f ? 1.0f : kerbside::kNaN;
        return;
    }
    const kerbside::Reduced angle = kerbside::ReduceAngle(x);
    *sine = static_cast<float>(kerbside::SineOf(angle));
    *cosine = static_cast<float>(kerbside::CosineOf(angle));
}

float atanf(float x) {
    if (x == 0.0f || std::isnan(x)) return x;
    return static_cast<float>(kerbside::ArcTangent(x));
}

float atan2f(float y, float x) { return static_cast<float>(kerbside::AngleOf(y, x)); }

float asinf(float x) {
    if (x == 0.0f || std::isnan(x)) return x;
    const double side = x;
    return static_cast<float>(kerbside::AngleOf(side, std::sqrt((1.0 - side) * (1.0 + side))));
}

float acosf(float x) {
    const double side = x;
    return static_cast<float>(kerbside::AngleOf(std::sqrt((1.0 - side) * (1.0 + side)), side));
}

float powf(float x, float y) { return static_cast<float>(kerbside::Power(x, y)); }

float hypotf(float x, float y) {
    if (std::isinf(x) || std::isinf(y)) return kerbside::kInfinity;
    const double a = x;
    const double b = y;
    return static_cast<float>(std::sqrt(a * a + b * b));
}

}  // extern "C"
