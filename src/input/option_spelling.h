#pragma once
// Lines of the OPTIONS section that are meant as an option but are not
// written as one: they would otherwise be skipped without a word and leave
// the option as an earlier run set it.
#include <string_view>

namespace korva {

// A line is taken for an option line (or its first word for an option's
// keyword) when at most this many edits turn one into the other...
inline constexpr int kMostOptionEdits = 2;
// ...and for a text shorter than this at most one: two would take in
// ordinary words.
inline constexpr int kOptionLengthForTwoEdits = 8;

// A line that matches no option line exactly. When it is an option in
// another letter case or spacing, within two edits of one, or an option's
// keyword with a value word it does not take (or text where none may
// stand), raises an input error that gives the accepted spelling and
// returns true. A line that resembles no option is left alone (false).
// Texts are compared by characters (UTF-8), not bytes: an em space in place
// of a blank is one edit, as it is one character on the screen.
bool Report_Misspelt_Option(std::string_view line);

struct Option_Line;
// The option line nearest to `line`, when within the edits allowed; null
// when none is.
const Option_Line* Nearest_Option_Line(std::string_view line);

}  // namespace korva
