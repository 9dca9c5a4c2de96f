#pragma once
// UTF-8 in the texts of a run: titles and names come from the input file as
// the user typed them, in whatever encoding, and every writer passes on only
// valid UTF-8.
#include <cstddef>
#include <string_view>

namespace korva_results {

// Length of the UTF-8 sequence that starts at text[i], or 0 when it is not one.
std::size_t Utf8_Length(std::string_view text, std::size_t i);

}  // namespace korva_results
