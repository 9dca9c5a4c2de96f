#pragma once
// Numbers as text, fast: the values of a run are decimals of a few digits
// (the plot-data file writes eight), and millions of them are written.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace korva_results {

// The bits of a number, to tell 0 from -0 and one NaN from another where
// equal values are not enough. (The WebAssembly build's library lacks
// std::bit_cast.)
inline std::uint64_t Bits_Of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// std::llround without the call into the maths library (the page rounds
// some hundred thousand numbers): the nearest integer, halves away from
// zero, the same for every value; beyond what a long long holds, and for
// NaN, llround's own answer.
inline long long Nearest_Integer(double x) {
    if (!(x > -9.2e18 && x < 9.2e18)) return std::llround(x);
    long long n = static_cast<long long>(x);  // towards zero
    // Exact: x and n are within one of each other and of one sign.
    const double rest = x - static_cast<double>(n);
    if (rest >= 0.5)
        ++n;
    else if (rest <= -0.5)
        --n;
    return n;
}

// The shortest decimal text that reads back as the same double ("0.2472",
// "1.5e-07", "739297000"); NaN and infinities are the caller's to handle.
void Append_Shortest(std::string& out, double value);

// The texts of a column of numbers by row, kept from one table to the next
// of the same form: the node tables of every load case share their node
// numbers and depths, and a pile of one section its bending stiffness at
// every node, so most of their texts are made once.
struct Kept_Number_Text {
    std::uint64_t bits = 0x7FF8000000000001;  // of the value the text is of: none yet (a NaN)
    unsigned char length = 0;
    char text[24] = {};
};
using Kept_Number_Texts = std::vector<Kept_Number_Text>;

// Append_Shortest, taking the text kept for `row` when its value is the same.
void Append_Shortest_Kept(std::string& out, double value, std::size_t row, Kept_Number_Texts& kept);

// Reads a plain decimal of up to fifteen significant digits ("-9.6865604E-05",
// "10000.", "1.0000000+100") exactly as the standard reading would, quickly;
// false for anything else, which the caller reads the long way.
bool Read_Short_Decimal(std::string_view text, char decimal, double& value);

// The decimal of twelve significant digits nearest to `value`: a value
// computed from an eight-digit one (inches to feet) without the binary noise
// of the division, so that 151.2 in / 12 reads 12.6 ft.
double Nearest_Twelve_Digit_Decimal(double value);

}  // namespace korva_results
