#pragma once
// UTF-8 in the texts of a run: titles and names come from the input file as
// the user typed them, in whatever encoding, and every writer passes on only
// valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace korva_results {

// Length of the UTF-8 sequence that starts at text[i], or 0 when it is not one.
std::size_t Utf8_Length(std::string_view text, std::size_t i);

// The text as valid UTF-8: a byte that starts no UTF-8 sequence (a Latin-1
// "\xB0" typed into a title) becomes U+FFFD, as in the JSON and the page, and
// a control character other than a tab or a line break becomes a blank.
std::string Valid_Utf8(std::string_view text);

}  // namespace korva_results
