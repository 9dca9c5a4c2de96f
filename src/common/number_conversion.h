#pragma once
// Text from and to doubles for every number the engine and the results
// writer write or read. The standard library's conversions are used where the
// platform has them; elsewhere (the WebAssembly build) the portable ones give
// the same characters, so a report is the same wherever it was made.

#include <charconv>
#include <cstdint>

namespace korva {

// As std::to_chars(first, last, value, std::chars_format::fixed, decimals).
std::to_chars_result To_Chars_Fixed(char* first, char* last, double value, int decimals);
// As std::to_chars(first, last, value, std::chars_format::scientific, decimals).
std::to_chars_result To_Chars_Scientific(char* first, char* last, double value, int decimals);
// As std::to_chars(first, last, value, std::chars_format::scientific): the shortest digits.
std::to_chars_result To_Chars_Shortest_Scientific(char* first, char* last, double value);
// As std::to_chars(first, last, value): the shortest text, fixed or scientific.
std::to_chars_result To_Chars_Shortest(char* first, char* last, double value);
// As std::from_chars(first, last, value) in the general format.
std::from_chars_result From_Chars(const char* first, const char* last, double& value);
// The bits of a double, as std::bit_cast<std::uint64_t>(value).
std::uint64_t Bits_Of(double value);

// The portable conversions themselves, built on every platform so that they
// can be held against the standard ones where both exist.
namespace portable_numbers {
std::to_chars_result To_Chars_Fixed(char* first, char* last, double value, int decimals);
std::to_chars_result To_Chars_Scientific(char* first, char* last, double value, int decimals);
std::to_chars_result To_Chars_Shortest_Scientific(char* first, char* last, double value);
std::to_chars_result To_Chars_Shortest(char* first, char* last, double value);
std::from_chars_result From_Chars(const char* first, const char* last, double& value);
}  // namespace portable_numbers

}  // namespace korva
