/*
 * Tests the unqualified maths functions, which name lookup takes from korva before the global
 * ones, at four levels of strictness. A result that a closed form fixes must match exactly, one
 * outside the domain must be NaN or infinite, related functions must agree with each other, and
 * results must stay near those of the platform's C library. Nearness is mostly counted in
 * representable doubles, so one limit suits large and tiny results alike. The tests share only a
 * constant and that distance helper, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/maths.h"

namespace korva {
namespace {

// Halving or quartering a double of this size only changes its exponent, so kPi / 2.0 and kPi /
// 4.0 add no rounding of their own and can be compared exactly.
constexpr double kPi = 3.141592653589793;  // pi rounded to a double

// How many doubles lie between a and b (0 when they are the same double).
std::int64_t Ulps_Apart(double a, double b) {
    std::int64_t ia = 0, ib = 0;
    // Copying the bytes reads the bit pattern without breaking the aliasing rules, as a pointer
    // cast would.
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    // Positive doubles already sort like their bit patterns, but negative ones sort backwards.
    // Subtracting from the minimum puts them on one line: -0.0 has the minimum itself as its
    // pattern and becomes 0, the same as +0.0, while -5e-324 becomes -1. So -5e-324 and 5e-324 are
    // 2 apart.
    if (ia < 0) ia = std::numeric_limits<std::int64_t>::min() - ia;
    if (ib < 0) ib = std::numeric_limits<std::int64_t>::min() - ib;
    return ia > ib ? ia - ib : ib - ia;
}

struct Exact_Case {
    const char* name;
    double value;
    double expected;
};

// Values a closed form gives exactly, or rounded once from a known constant.
TEST(Maths, ClosedFormsComeOutExactly) {
    const Exact_Case cases[] = {
        {"two to the tenth", pow(2.0, 10.0), 1024.0},
        {"ten cubed", pow(10.0, 3.0), 1000.0},
        {"ten to the minus third", pow(10.0, -3.0), 0.001},
        {"a number to the first", pow(7.25, 1.0), 7.25},
        {"a number to the zeroth", pow(7.25, 0.0), 1.0},
        {"a square root as a power", pow(6.25, 0.5), 2.5},
        {"negative base, whole exponent", pow(-2.0, 3.0), -8.0},
        {"zero to a positive power", pow(0.0, 1.7), 0.0},
        {"exp of zero", exp(0.0), 1.0},
        {"exp2 of ten", exp2(10.0), 1024.0},
        {"log of one", log(1.0), 0.0},
        {"log2 of 1024", log2(1024.0), 10.0},
        {"log10 of a thousand", log10(1000.0), 3.0},
        {"log10 of 1e-5", log10(1e-5), -5.0},
        {"cube root of 27", cbrt(27.0), 3.0},
        {"cube root of -8", cbrt(-8.0), -2.0},
        {"3-4-5 triangle", hypot(3.0, 4.0), 5.0},
        {"5-12-13 triangle", hypot(-5.0, 12.0), 13.0},
        {"sin of zero", sin(0.0), 0.0},
        {"cos of zero", cos(0.0), 1.0},
        {"tan of zero", tan(0.0), 0.0},
        {"asin of one", asin(1.0), kPi / 2.0},
        {"acos of minus one", acos(-1.0), kPi},
        {"acos of one", acos(1.0), 0.0},
        {"atan of one", atan(1.0), kPi / 4.0},
        {"atan2 of the negative axis", atan2(0.0, -1.0), kPi},
        {"tanh of zero", tanh(0.0), 0.0},
        {"tanh far out", tanh(40.0), 1.0},
        {"sinh of zero", sinh(0.0), 0.0},
        {"cosh of zero", cosh(0.0), 1.0},
        {"expm1 of zero", expm1(0.0), 0.0},
        {"log1p of zero", log1p(0.0), 0.0},
    };
    for (const Exact_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Plain equality on doubles allows no tolerance, though it does accept -0.0 for 0.0. The
        // failure text shows only c.value and c.expected, so the trace above is what names the
        // case.
        EXPECT_EQ(c.value, c.expected);
    }
}

TEST(Maths, OutsideTheDomainGivesNotANumberOrInfinity) {
    // The double 1.0 / 3.0 is not a whole number, so a negative base has no real power here,
    // unlike cbrt(-8.0) in the exact cases.
    EXPECT_TRUE(std::isnan(pow(-8.0, 1.0 / 3.0)));
    EXPECT_TRUE(std::isnan(log(-1.0)));
    EXPECT_TRUE(std::isnan(asin(1.5)));
    EXPECT_TRUE(std::isnan(acos(-1.5)));
    EXPECT_EQ(log(0.0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(log10(0.0), -std::numeric_limits<double>::infinity());
    // The largest finite double is reached near exp(709.8), and below about exp(-745.1) even the
    // smallest subnormal is too big, so these two arguments lie well past both ends.
    EXPECT_EQ(exp(1000.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(exp(-1000.0), 0.0);
    EXPECT_EQ(pow(0.0, -1.0), std::numeric_limits<double>::infinity());
}

// Identities that hold to within the rounding of the functions themselves.
TEST(Maths, IdentitiesHoldToRounding) {
    for (int i = -200; i <= 200; ++i) {
        // x runs from -14.62 to 14.62 and is exactly zero at i = 0.
        const double x = i * 0.0731;
        SCOPED_TRACE(x);
        // Doubles just above 1 are about 2.2e-16 apart and those just below half that, so 4e-16
        // admits one step up or three steps down.
        EXPECT_NEAR(sin(x) * sin(x) + cos(x) * cos(x), 1.0, 4e-16);
        EXPECT_LE(Ulps_Apart(sin(2.0 * x), 2.0 * sin(x) * cos(x)), 8) << "double angle";
        // Adding 0.5 keeps the argument of log positive even at x = 0. The tolerance grows with
        // the value because exp turns an absolute error in the logarithm into a relative error in
        // the result.
        EXPECT_NEAR(exp(log(std::fabs(x) + 0.5)), std::fabs(x) + 0.5, 4e-15 * (std::fabs(x) + 0.5));
        EXPECT_LE(Ulps_Apart(pow(std::fabs(x) + 0.5, 2.0), (std::fabs(x) + 0.5) * (std::fabs(x) + 0.5)), 1);
        EXPECT_LE(Ulps_Apart(tanh(x), sinh(x) / cosh(x)), 4) << "tanh";
    }
}

struct Against_Case {
    const char* name;
    double (*ours)(double);
    double (*library)(double);
    // Both ends are tried, so they must lie in the function's domain and keep its result finite:
    // exp stops at 700, short of overflow, and tan at 1.5, short of pi / 2.
    double low, high;
};

// The platform's C library is an independent implementation: both round
// within about half a unit of the last place, so they may differ by one or
// two, never by more.
TEST(Maths, WithinTwoUnitsOfTheLastPlaceOfThePlatformsLibrary) {
    // The standard functions are overloaded, so each is wrapped in a lambda that captures nothing,
    // which converts to the plain function pointer the table holds.
    const Against_Case cases[] = {
        {"exp", exp, [](double x) { return std::exp(x); }, -700.0, 700.0},
        {"exp2", exp2, [](double x) { return std::exp2(x); }, -1000.0, 1000.0},
        {"expm1", expm1, [](double x) { return std::expm1(x); }, -5.0, 5.0},
        {"log", log, [](double x) { return std::log(x); }, 1e-300, 1e300},
        {"log2", log2, [](double x) { return std::log2(x); }, 1e-300, 1e300},
        {"log10", log10, [](double x) { return std::log10(x); }, 1e-300, 1e300},
        {"log1p", log1p, [](double x) { return std::log1p(x); }, -0.9, 100.0},
        {"sin", sin, [](double x) { return std::sin(x); }, -100.0, 100.0},
        {"cos", cos, [](double x) { return std::cos(x); }, -100.0, 100.0},
        {"tan", tan, [](double x) { return std::tan(x); }, -1.5, 1.5},
        {"asin", asin, [](double x) { return std::asin(x); }, -1.0, 1.0},
        {"acos", acos, [](double x) { return std::acos(x); }, -1.0, 1.0},
        {"atan", atan, [](double x) { return std::atan(x); }, -50.0, 50.0},
        {"sinh", sinh, [](double x) { return std::sinh(x); }, -20.0, 20.0},
        {"cosh", cosh, [](double x) { return std::cosh(x); }, -20.0, 20.0},
        {"tanh", tanh, [](double x) { return std::tanh(x); }, -20.0, 20.0},
        {"asinh", asinh, [](double x) { return std::asinh(x); }, -50.0, 50.0},
        {"acosh", acosh, [](double x) { return std::acosh(x); }, 1.0, 50.0},
        {"atanh", atanh, [](double x) { return std::atanh(x); }, -0.99, 0.99},
        {"cbrt", cbrt, [](double x) { return std::cbrt(x); }, -1e6, 1e6},
    };
    const int steps = 2000;
    for (const Against_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool geometric = c.low > 0.0 && c.high / c.low > 1e6;
        for (int i = 0; i <= steps; ++i) {
            // The loop includes i = steps, so t reaches exactly 1 and asin, for one, is tried at
            // -1 + 2 * 1 = 1.
            const double t = static_cast<double>(i) / steps;
            const double x = geometric ? c.low * std::pow(c.high / c.low, t) : c.low + (c.high - c.low) * t;
            // A failed assertion leaves the whole test, so the functions later in the table are
            // then not compared.
            ASSERT_LE(Ulps_Apart(c.ours(x), c.library(x)), 2) << "at " << x;
        }
    }
    for (int i = 0; i <= steps; ++i) {
        const double x = 0.01 + 0.37 * i, y = 1.3 + 0.011 * i;
        ASSERT_LE(Ulps_Apart(pow(x, 1.0 / y), std::pow(x, 1.0 / y)), 2) << x << " " << y;
        ASSERT_LE(Ulps_Apart(pow(y, -x / 50.0), std::pow(y, -x / 50.0)), 2) << x << " " << y;
        ASSERT_LE(Ulps_Apart(hypot(x, y), std::hypot(x, y)), 2) << x << " " << y;
        // The point starts with both coordinates negative; the second argument turns positive at i
        // = 271 and the first at i = 337, so three quadrants are visited.
        ASSERT_LE(Ulps_Apart(atan2(y - 5.0, x - 100.0), std::atan2(y - 5.0, x - 100.0)), 2) << x << " " << y;
    }
}

}  // namespace
}  // namespace korva
