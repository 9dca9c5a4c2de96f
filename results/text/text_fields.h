#pragma once
// Reading numbers and columns out of the engine's fixed-column text.
#include <string>
#include <string_view>
#include <vector>

namespace korva_results {

struct Text_Lines {
    std::vector<std::string_view> lines;
    bool last_line_complete = true;  // false when the text stops inside a line
};

Text_Lines Split_Lines(std::string_view text);
std::string_view Trim(std::string_view text);
std::string_view Trim_Right(std::string_view text);
bool Starts_With(std::string_view text, std::string_view start);
bool Contains(std::string_view text, std::string_view part);

// A real number as the engine writes it: fixed or scientific, with the given
// decimal character, "1.0000000+100" for three-digit exponents. True for a
// number and for the engine's "Not-a-Number" (value NaN); false, with NaN,
// for anything else (asterisks of a field too narrow, words, nothing).
bool Parse_Real(std::string_view text, char decimal, double& value);
double Real_Or_None(std::string_view text, char decimal);
// A count or index read as a real: a whole number from 0 to kMaxCount, else
// -1 (kNoCount) for NaN, infinite, negative, fractional or absurdly large
// values, which have no int to become.
constexpr int kMaxCount = 10'000'000;
int As_Count(double v);
// An integer, or `fallback` when the text holds none.
int Parse_Integer(std::string_view text, int fallback);

// A value line "label ... = value unit": the number after "=" and the text
// after it. False when the line has no "=" or no number after it.
bool Value_After_Equals(std::string_view line, char decimal, double& value, std::string* unit = nullptr);

// Columns of a table whose rule line is runs of dashes separated by blanks.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last dash
};
bool Is_Rule_Line(std::string_view line);
std::vector<Span> Rule_Spans(std::string_view rule);
// The cell of column i: from its first column to the first column of the
// next (values may run into the gap), or to the end of the line.
std::string_view Cell(std::string_view line, const std::vector<Span>& spans, std::size_t i);
// The heading of column i over several heading lines, words joined by one blank.
std::string Heading_Text(const std::vector<std::string_view>& heading_lines, const std::vector<Span>& spans,
                         std::size_t i);

}  // namespace korva_results
