// The scientific fields round from a short expansion of the value and turn to
// a long one only next to a tie. Checked against a reference that rounds the
// exact decimal expansion (60 digits beyond the last field digit, which is
// exact for every double tried here or decides its rounding) half away from
// zero, over random doubles of every magnitude and over values one unit in
// the last place either side of ties at the rounding position, and at the
// ends of the double range.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "common/fortran_format.h"

namespace {

// d.ddd (significant digits) and the exponent of |value|, rounded half away
// from zero from a long exact expansion.
void Reference_Digits(double magnitude, int significant, std::string& digits, int& exponent) {
    std::string text(significant + 80, ' ');
    auto r = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                           significant - 1 + 60);
    text.resize(r.ptr - text.data());
    const std::size_t e = text.find('e');
    exponent = std::stoi(text.substr(e + 1));
    std::string all;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') all.push_back(text[i]);
    digits = all.substr(0, significant);
    if (all[significant] < '5') return;
    int i = significant - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
        ++digits[i];
    } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
}

std::string Exponent_Text(int exponent) {
    const char sign = exponent < 0 ? '-' : '+';
    const int m = std::abs(exponent);
    if (m <= 99) return std::string("E") + sign + char('0' + m / 10) + char('0' + m % 10);
    return std::string(1, sign) + char('0' + m / 100) + char('0' + m / 10 % 10) + char('0' + m % 10);
}

std::string Reference_ES(double value, int w, int d) {
    std::string digits;
    int exponent = 0;
    Reference_Digits(std::fabs(value), d + 1, digits, exponent);
    if (value == 0.0) exponent = 0;
    std::string body = std::string(value < 0 ? "-" : "") + digits[0] + "." + digits.substr(1) + Exponent_Text(exponent);
    if (body.size() > static_cast<std::size_t>(w)) return std::string(w, '*');
    return std::string(w - body.size(), ' ') + body;
}

std::string Reference_E(double value, int w, int d) {
    std::string digits;
    int exponent = 0;
    Reference_Digits(std::fabs(value), d, digits, exponent);
    exponent = value == 0.0 ? 0 : exponent + 1;
    std::string body = std::string(value < 0 ? "-" : "") + "0." + digits + Exponent_Text(exponent);
    if (body.size() > static_cast<std::size_t>(w)) body.erase(value < 0 ? 1 : 0, 1);
    if (body.size() > static_cast<std::size_t>(w)) return std::string(w, '*');
    return std::string(w - body.size(), ' ') + body;
}

struct Field {
    int w, d;
};
// The fields the report and plot-data writers use, and a long one.
const Field kFields[] = {{15, 7}, {12, 4}, {10, 3}, {11, 4}, {9, 2}, {24, 16}};

void Expect_Same_As_Reference(double value) {
    for (const Field& f : kFields) {
        ASSERT_EQ(korva::Format_ES(value, f.w, f.d), Reference_ES(value, f.w, f.d))
            << "value " << value << " ES" << f.w << "." << f.d;
        ASSERT_EQ(korva::Format_E(value, f.w, f.d), Reference_E(value, f.w, f.d))
            << "value " << value << " E" << f.w << "." << f.d;
    }
}

TEST(FortranFormatRounding, RandomValuesOfEveryMagnitude) {
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-300, 300);
    for (int i = 0; i < 20000; ++i) Expect_Same_As_Reference(mantissa(random) * std::pow(10.0, power(random)));
}

TEST(FortranFormatRounding, ValuesBesideTiesAtTheRoundingDigit) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> leading(1000000, 9999999);
    std::uniform_int_distribution<int> power(-20, 20);
    for (int i = 0; i < 5000; ++i) {
        // d.dddddd5 x 10^p: the tie of the eight-digit field, and of the
        // shorter fields when the digits before the 5 end in zeros.
        const double tie = (static_cast<double>(leading(random)) * 10.0 + 5.0) * std::pow(10.0, power(random) - 7);
        for (double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie}) Expect_Same_As_Reference(v);
    }
    for (double v : {0.125, 0.375, 2.5, 1.005, 2.675, 999995.0, 9.9999999999996, 0.0, -0.0,
                     std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 3.14159e-310,
                     std::numeric_limits<double>::max(), 1.0 - 1e-16, 1.0 + 2.3e-16})
        Expect_Same_As_Reference(v);
}

// Where the scaled value lands on or a hair beside a whole number, or beside
// a power of ten where the decimal exponent itself is in question, a rounding
// of the scaling can move it across: the digits must not follow it.
TEST(FortranFormatRounding, ValuesBesideWholeNumbersAndPowersOfTen) {
    for (int p = -25; p <= 30; ++p) {
        for (double m : {1.0, 9.99999995, 9.999999995, 99999999.0, 999999999.0, 12345678.0, 5.0, 0.999999999}) {
            const double v = m * std::pow(10.0, p);
            double below = v, above = v;
            for (int step = 0; step < 4; ++step) {
                Expect_Same_As_Reference(below);
                Expect_Same_As_Reference(above);
                below = std::nextafter(below, 0.0);
                above = std::nextafter(above, 1e308);
            }
        }
    }
}

// Fixed fields against the same kind of reference: the exact expansion with
// 60 more decimals, rounded half away from zero, right-aligned, the leading
// zero dropped first when the field is too narrow, no sign on all zeros.
std::string Reference_F(double value, int w, int d) {
    std::string text(400, ' ');
    auto r = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed, d + 60);
    text.resize(r.ptr - text.data());
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point + 1 + d);
    if (text[point + 1 + d] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '.') continue;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    bool all_zero = true;
    for (char c : digits) all_zero = all_zero && (c == '0' || c == '.');
    std::string body = (value < 0 && !all_zero ? "-" : "") + digits;
    if (body.size() > static_cast<std::size_t>(w)) {
        const std::size_t zero = body[0] == '-' ? 1 : 0;
        if (body[zero] == '0' && body[zero + 1] == '.' && d > 0) body.erase(zero, 1);
    }
    if (body.size() > static_cast<std::size_t>(w)) return std::string(w, '*');
    return std::string(w - body.size(), ' ') + body;
}

TEST(FortranFormatRounding, FixedFieldsOfEveryScale) {
    const Field fixed[] = {{10, 3}, {12, 3}, {12, 5}, {8, 0}, {6, 2}, {15, 9}, {30, 12}, {12, 4}};
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-14, 12);
    std::uniform_int_distribution<long long> whole(0, 99999999);
    for (int i = 0; i < 20000; ++i) {
        const double random_value = mantissa(random) * std::pow(10.0, power(random));
        // d.ddd5 at the rounding digit of a three-decimal field, and beside it
        const double tie = (static_cast<double>(whole(random)) + 0.5) / 1000.0;
        for (double v : {random_value, tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie})
            for (const Field& f : fixed)
                ASSERT_EQ(korva::Format_F(v, f.w, f.d), Reference_F(v, f.w, f.d))
                    << "value " << v << " F" << f.w << "." << f.d;
    }
}

}  // namespace
