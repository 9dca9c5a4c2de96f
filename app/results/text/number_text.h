#pragma once
// Numbers as text, fast: the values of a run are decimals of a few digits
// (the plot-data file writes eight), and millions of them are written.
#include <string>
#include <string_view>

namespace korva_results {

// The shortest decimal text that reads back as the same double ("0.2472",
// "1.5e-07", "739297000"); NaN and infinities are the caller's to handle.
void Append_Shortest(std::string& out, double value);

// Reads a plain decimal of up to fifteen significant digits ("-9.6865604E-05",
// "10000.", "1.0000000+100") exactly as the standard reading would, quickly;
// false for anything else, which the caller reads the long way.
bool Read_Short_Decimal(std::string_view text, char decimal, double& value);

// The decimal of twelve significant digits nearest to `value`: a value
// computed from an eight-digit one (inches to feet) without the binary noise
// of the division, so that 151.2 in / 12 reads 12.6 ft.
double Nearest_Twelve_Digit_Decimal(double value);

}  // namespace korva_results
