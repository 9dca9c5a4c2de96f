/*
 * Turns doubles into characters in a caller's buffer and characters back into doubles. The five
 * public conversions either call the standard library or forward to the portable set, as the
 * library's feature macro decides. In that set the shortest text passes Special_Value first, then
 * takes a decimal significand and exponent from fmt's Dragonbox, then lays them out as fixed or
 * scientific; text with given decimals goes straight to fmt. No state is kept between calls, and a
 * buffer that is too short gives value_too_large with last as the pointer.
 */
#include "common/number_conversion.h"

#include <cmath>
#include <cstring>
#include <system_error>

#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace korva {

namespace portable_numbers {

namespace {

std::to_chars_result Copy_Out(char* first, char* last, const char* text, std::size_t size) {
    // Checked before the copy, so a short buffer is left untouched. The cast needs last not to lie
    // before first. No terminating zero is written.
    if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc()};
}

template <typename... Args>
std::to_chars_result Format_Into(char* first, char* last, fmt::format_string<Args...> format, Args&&... args) {
    const auto n = static_cast<std::size_t>(last - first);
    const auto result = fmt::format_to_n(first, n, format, std::forward<Args>(args)...);
    // format_to_n stops at n characters but reports the full length, so a larger size means the
    // text was cut; the buffer then already holds its beginning.
    if (result.size > n) return {last, std::errc::value_too_large};
    return {result.out, std::errc()};
}

// Infinities, NaNs and zeros, which the shortest digits do not cover; returns
// false for other values.
bool Special_Value(char* first, char* last, double value, bool scientific, std::to_chars_result& result) {
    if (std::isnan(value)) {
        result = std::signbit(value) ? Copy_Out(first, last, "-nan", 4) : Copy_Out(first, last, "nan", 3);
        return true;
    }
    if (std::isinf(value)) {
        result = value < 0 ? Copy_Out(first, last, "-inf", 4) : Copy_Out(first, last, "inf", 3);
        return true;
    }
    // -0.0 equals 0.0 too, so only the sign bit tells which text to write.
    if (value == 0.0) {
        const bool negative = std::signbit(value);
        const char* text = scientific ? (negative ? "-0e+00" : "0e+00") : (negative ? "-0" : "0");
        result = Copy_Out(first, last, text, std::strlen(text));
        return true;
    }
    return false;
}

int Count_Digits(std::uint64_t n) {
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// Writes the scientific form of significand x 10^exponent, of k digits.
std::to_chars_result Write_Scientific(char* first, char* last, bool negative, std::uint64_t significand, int k,
                                      int exponent) {
    // The power of ten of the first digit: 12345 x 10^-2 has k = 5, so -2 + 5 - 1 = 2 and the text
    // is 1.2345e+02.
    const int decimal_exponent = exponent + k - 1;
    const int magnitude = decimal_exponent < 0 ? -decimal_exponent : decimal_exponent;
    // Sign, digits, point, "e" with its sign, and two or three exponent digits: 0 + 5 + 1 + 2 + 2
    // = 10 for 1.2345e+02. This one check covers every write below.
    const int size = (negative ? 1 : 0) + k + (k > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    if (last - first < size) return {last, std::errc::value_too_large};
    char* at = first;
    if (negative) *at++ = '-';
    // The digits one place on, then the first moved before the point.
    std::to_chars(at + 1, last, significand);
    at[0] = at[1];
    if (k > 1) {
        at[1] = '.';
        at += k + 1;
    } else {
        at += 1;
    }
    *at++ = 'e';
    *at++ = decimal_exponent < 0 ? '-' : '+';
    // The exponent has at least two digits, as the size above counted: 5 becomes 05.
    if (magnitude < 10) *at++ = '0';
    return std::to_chars(at, last, magnitude);
}

}  // namespace

std::to_chars_result To_Chars_Fixed(char* first, char* last, double value, int decimals) {
    // The inner braces take the precision from decimals: 2.5 with 3 decimals gives 2.500.
    return Format_Into(first, last, "{:.{}f}", value, decimals);
}

std::to_chars_result To_Chars_Scientific(char* first, char* last, double value, int decimals) {
    return Format_Into(first, last, "{:.{}e}", value, decimals);
}

std::to_chars_result To_Chars_Shortest_Scientific(char* first, char* last, double value) {
    std::to_chars_result result{};
    if (Special_Value(first, last, value, true, result)) return result;
    // The magnitude alone is decomposed; the sign goes to Write_Scientific separately.
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    return Write_Scientific(first, last, std::signbit(value), decimal.significand, Count_Digits(decimal.significand),
                            decimal.exponent);
}

std::to_chars_result To_Chars_Shortest(char* first, char* last, double value) {
    std::to_chars_result result{};
    if (Special_Value(first, last, value, false, result)) return result;
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    const int k = Count_Digits(decimal.significand);
    const int e = decimal.exponent;
    const int decimal_exponent = e + k - 1;
    const int exponent_digits = std::abs(decimal_exponent) >= 100 ? 3 : 2;
    // Both lengths leave out the sign, which would add the same to each.
    const int scientific_length = k + (k > 1 ? 1 : 0) + 2 + exponent_digits;
    const int point = k + e;  // the point falls after this many digits
    // Three shapes: a whole number; a point inside the digits (12345 x 10^-2 has point 3 and
    // length 6, 123.45); or zeros after "0." (123 x 10^-5 has point -2 and length 2 + 2 + 3 = 7,
    // 0.00123).
    const int fixed_length = e >= 0 ? k + e : point > 0 ? k + 1 : 2 - point + k;
    const bool negative = std::signbit(value);
    // Strictly shorter, so a tie stays fixed: 10000 and 1e+04 both take 5 characters and give
    // 10000, while 100000 gives 1e+05.
    if (scientific_length < fixed_length) return Write_Scientific(first, last, negative, decimal.significand, k, e);
    // A whole number in fixed form is written with all its exact digits.
    if (e >= 0) return Format_Into(first, last, "{:.0f}", value);
    if (last - first < (negative ? 1 : 0) + fixed_length) return {last, std::errc::value_too_large};
    char* at = first;
    if (negative) *at++ = '-';
    if (point > 0) {
        // The digits, then those after the point moved one place on.
        std::to_chars(at, last, decimal.significand);
        // The ranges overlap, hence memmove: with point 3, the 45 of 12345 moves one place on and
        // leaves room for the point.
        std::memmove(at + point + 1, at + point, static_cast<std::size_t>(k - point));
        at[point] = '.';
        return {at + k + 1, std::errc()};
    }
    *at++ = '0';
    *at++ = '.';
    for (int i = point; i < 0; ++i) *at++ = '0';
    return std::to_chars(at, last, decimal.significand);
}

std::from_chars_result From_Chars(const char* first, const char* last, double& value) {
    // Parsed into a local, so value keeps what it held whenever an error is returned.
    double parsed = 0.0;
    const auto result = fast_float::from_chars(first, last, parsed);
    if (result.ec != std::errc()) return {result.ptr, result.ec};
    // The fast parser gives an infinity or a zero where the number lies
    // beyond a double's range; the standard one reports it and leaves the
    // value alone.
    const char* p = first;
    if (p != result.ptr && *p == '-') ++p;
    // An infinity or not-a-number spelt out in the text is a true result and must not be taken for
    // an overflow.
    const bool literal = p != result.ptr && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    if (!literal && std::isinf(parsed)) return {result.ptr, std::errc::result_out_of_range};
    if (!literal && parsed == 0.0) {
        // A digit other than 0 before the exponent means the number was too small, as in 1e-400;
        // 0.0e5 has none and is a real zero. Exponent digits do not count, so the scan stops at
        // the e.
        for (const char* q = p; q != result.ptr && *q != 'e' && *q != 'E'; ++q)
            if (*q >= '1' && *q <= '9') return {result.ptr, std::errc::result_out_of_range};
    }
    value = parsed;
    return {result.ptr, std::errc()};
}

}  // namespace portable_numbers

#if defined(__cpp_lib_to_chars)

std::to_chars_result To_Chars_Fixed(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}
std::to_chars_result To_Chars_Scientific(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::scientific, decimals);
}
std::to_chars_result To_Chars_Shortest_Scientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result To_Chars_Shortest(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::from_chars_result From_Chars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result To_Chars_Fixed(char* first, char* last, double value, int decimals) {
    return portable_numbers::To_Chars_Fixed(first, last, value, decimals);
}
std::to_chars_result To_Chars_Scientific(char* first, char* last, double value, int decimals) {
    return portable_numbers::To_Chars_Scientific(first, last, value, decimals);
}
std::to_chars_result To_Chars_Shortest_Scientific(char* first, char* last, double value) {
    return portable_numbers::To_Chars_Shortest_Scientific(first, last, value);
}
std::to_chars_result To_Chars_Shortest(char* first, char* last, double value) {
    return portable_numbers::To_Chars_Shortest(first, last, value);
}
std::from_chars_result From_Chars(const char* first, const char* last, double& value) {
    return portable_numbers::From_Chars(first, last, value);
}

#endif

std::uint64_t Bits_Of(double value) {
    std::uint64_t bits = 0;
    // Copying the bytes avoids reading a double through an integer pointer, which the aliasing
    // rules forbid.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace korva
