#pragma once
// The values the engine warned of as outside their typical range, one line
// each with the input line, the value, its range and the likely slip: a unit
// slip is the one warning an engineer must see at once, not at the end of a
// long report.
#include <string>

namespace korva_results {

// "INPUT:LINE: E50 = 2 lies above its typical range, 0.001 to 0.05. A percent?
// E50 is a fraction." for each such block of the report; empty when none.
std::string Range_Warning_Lines(const std::string& report_path, const std::string& input_name);

}  // namespace korva_results
