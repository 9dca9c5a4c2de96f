#pragma once
// How the engine's messages name a line of the input data file: the reader
// of the report and the terminal's words (which skip the line as read) must
// agree on every form.
#include <cstddef>
#include <string_view>

namespace korva_results {

// "Line n of the input data file:" with the line as read on the next line,
// "... is blank.", "..." with the number alone, or "The input data file ends
// after line n.": the forms of the engine's table of messages.
enum class Location { none, echoed, blank, number_only };

// The digits at the start of `text` as a number (0 past a hundred million),
// and how many there are.
int Leading_Number(std::string_view text, std::size_t& digits);

Location Location_Of(std::string_view line, int& number);

// Whether a line of a message block names an input line; `echoed` when the
// line as read follows.
bool Names_Input_Line(std::string_view line, bool& echoed);

// Whether the line says where the input data file ended.
bool Is_File_End(std::string_view line);

}  // namespace korva_results
