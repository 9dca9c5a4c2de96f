// The portable conversions, which the WebAssembly build uses, must give the
// characters of the standard ones exactly: every number of a report passes
// through them. Held here against the standard library on values chosen to
// reach each branch (ties, whole numbers past 2^53, subnormals, range ends)
// and on many random doubles.
#include "common/number_conversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using korva::portable_numbers::From_Chars;

// The seed is fixed, so both tests that call this get the same list in the same order, and a
// failure comes back on the next run.
std::vector<double> Chosen_Values() {
    // Several entries are not the number they are written as: 9007199254740993.0 is 2^53 + 1,
    // which no double holds, and becomes 9007199254740992. The sum 0.1 + 0.2 needs 17 digits,
    // 0.30000000000000004, to be told from its neighbours.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  1.5,
                                  2.5,
                                  0.125,
                                  0.375,
                                  1.0,
                                  10.0,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e22,
                                  1e23,
                                  0.1,
                                  0.2,
                                  0.1 + 0.2,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  1e-5,
                                  1.234e-7,
                                  123456.5,
                                  9007199254740993.0,
                                  1152921504606846976.0,
                                  5e-324,
                                  1e-310,
                                  2.2250738585072014e-308,
                                  1.7976931348623157e308,
                                  4.35,
                                  -7.25,
                                  -123.456,
                                  3.14159265358979,
                                  1e100,
                                  1e-100,
                                  999999.9999995,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        // Using random bits as a double spreads the exponents evenly, so huge, tiny and now and
        // then subnormal values all turn up, which a uniform range of values would hardly give.
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        // NaN patterns differ in sign and payload, which a library may show in its text, so only
        // the plain NaN of the list above is kept. The skip also drops the two values derived from
        // the same bits.
        if (std::isnan(value)) continue;
        values.push_back(value);
        // Values of the size an engineer's numbers have, with short decimals.
        values.push_back(static_cast<double>(static_cast<long long>(bits % 2000000) - 1000000) / 1000.0);
        // The top 53 bits fit a double exactly and ldexp only moves the binary point, so the value
        // is exact. A shift of 0 gives a whole number, and a shift of 1 gives a multiple of one
        // half, often a true tie at zero decimals.
        values.push_back(std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 80)));
    }
    return values;
}

// Both callables take the buffer's start, its end and the value, and return a result with ptr and
// ec; any precision has to be captured beforehand.
template <typename Standard, typename Portable>
void Expect_Same_Text(double value, Standard standard, Portable portable, const char* what) {
    // The longest text asked for is a fixed one near 1.8e308 with 5 decimals: a sign, 309 digits,
    // a point and 5 more, well inside 800 characters.
    std::string expected(800, '\0'), got(800, '\0');
    const auto a = standard(expected.data(), expected.data() + expected.size(), value);
    const auto b = portable(got.data(), got.data() + got.size(), value);
    ASSERT_EQ(a.ec, std::errc());
    ASSERT_EQ(b.ec, std::errc());
    // Each buffer is cut to the length its own conversion reported, so a wrong end pointer fails
    // the comparison just as a wrong digit does.
    expected.resize(static_cast<std::size_t>(a.ptr - expected.data()));
    got.resize(static_cast<std::size_t>(b.ptr - got.data()));
    // A failed assertion returns from this helper only, so the calling loop goes on to the next
    // value.
    ASSERT_EQ(got, expected) << what << " of " << expected;
}

TEST(PortableNumbers, ShortestTextsAreTheStandardOnes) {
    for (const double value : Chosen_Values()) {
        // With no format given, the shorter of the fixed and scientific forms is chosen. 2^60
        // takes 19 characters written out but 21 as 1.152921504606847e+18, so it stays fixed,
        // while 1e15 becomes 1e+15.
        Expect_Same_Text(
            value, [](char* f, char* l, double v) { return std::to_chars(f, l, v); },
            korva::portable_numbers::To_Chars_Shortest, "shortest");
        // Here the exponent is required even where it makes the text longer: 10 becomes 1e+01.
        Expect_Same_Text(
            value, [](char* f, char* l, double v) { return std::to_chars(f, l, v, std::chars_format::scientific); },
            korva::portable_numbers::To_Chars_Shortest_Scientific, "shortest scientific");
    }
}

TEST(PortableNumbers, TextsOfAGivenPrecisionAreTheStandardOnes) {
    const std::vector<double> values = Chosen_Values();
    for (int decimals : {0, 1, 2, 3, 5, 8, 11, 16, 17, 20, 30}) {
        // Above 16 decimals only each seventh value is tried. The random values come in groups of
        // three, and since 7 leaves 1 when divided by 3, the stride still takes all three kinds in
        // turn.
        for (std::size_t i = 0; i<values.size(); i += decimals> 16 ? 7 : 1) {
            const double value = values[i];
            // The skip covers the scientific check as well as the fixed one. Infinities are
            // skipped with the large values, but NaN compares false and is tried at each
            // precision.
            if (std::fabs(value) > 1e30 && decimals > 5) continue;
            Expect_Same_Text(
                value,
                [&](char* f, char* l, double v) { return std::to_chars(f, l, v, std::chars_format::fixed, decimals); },
                [&](char* f, char* l, double v) { return korva::portable_numbers::To_Chars_Fixed(f, l, v, decimals); },
                "fixed");
            Expect_Same_Text(
                value,
                [&](char* f, char* l, double v) {
                    return std::to_chars(f, l, v, std::chars_format::scientific, decimals);
                },
                [&](char* f, char* l, double v) {
                    return korva::portable_numbers::To_Chars_Scientific(f, l, v, decimals);
                },
                "scientific");
        }
    }
}

TEST(PortableNumbers, ReadingGivesTheStandardValueAndVerdict) {
    // The texts cover where reading must stop as well as what it yields: "1e" is read as 1 with
    // the e left over, "0x10" as 0 up to the x, and "+1" and " 1" are refused because from_chars
    // takes neither a plus sign nor leading blanks. "0e-400" is a true zero, while "1e-400" is too
    // small for a double.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1",
                                      "0.1",
                                      "1e5",
                                      "1E5",
                                      "2.5e-3",
                                      "1e-310",
                                      "4.9e-324",
                                      "2e-324",
                                      "1e-400",
                                      "0e-400",
                                      "1e400",
                                      "-1e400",
                                      "1.7976931348623157e308",
                                      "1.8e308",
                                      "inf",
                                      "-inf",
                                      "nan",
                                      ".5",
                                      "5.",
                                      "+1",
                                      " 1",
                                      "1e",
                                      "1e+",
                                      "abc",
                                      "0x10",
                                      "123456789012345678901234567890",
                                      "0.000000000000000000000000000001"};
    std::mt19937_64 random(37);
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        char text[40];
        // A shortest text needs at most 24 characters, as in -2.2250738585072014e-308, so it fits
        // the array. The returned end pointer bounds the string, as to_chars writes no terminator.
        texts.emplace_back(text, std::to_chars(text, text + sizeof text, value).ptr);
        texts.emplace_back(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr);
    }
    for (const std::string& text : texts) {
        // Both start from the same value, which no listed text spells, because from_chars leaves
        // its output alone when it fails. For "abc" both must still hold 7.0 afterwards.
        double expected = 7.0, got = 7.0;
        const auto a = std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto b = From_Chars(text.data(), text.data() + text.size(), got);
        ASSERT_EQ(b.ec, a.ec) << text;
        ASSERT_EQ(b.ptr - text.data(), a.ptr - text.data()) << text;
        // Comparing bits tells -0 from 0 and lets a NaN match itself, neither of which == on
        // doubles would do.
        ASSERT_EQ(korva::Bits_Of(got), korva::Bits_Of(expected)) << text;
    }
}

}  // namespace
