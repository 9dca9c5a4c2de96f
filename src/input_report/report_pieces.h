#pragma once
// Small layout pieces shared by the sections of the input data report.
#include <string>
#include <vector>

namespace korva {

// Column where "= " of every label line stands.
inline constexpr int kLabelColumn = 56;

// Label, then from column 56 "= " and the given text, and the line ends.
void Write_Label_Line(const std::string& label, const std::string& value_text);
// Label, then from column 56 "= ", the value in a 12-column real field, a
// blank and the unit without trailing blanks.
void Write_Value_Line(const std::string& label, double value, const std::string& unit);
void Write_Empty_Lines(int count);

void Write_Runtime_Lines(const std::vector<std::string>& lines);
void Write_Report_Lines(const std::vector<std::string>& lines);

// The cross-checks made after the echo (Input Data Errors 17 to 22). The
// first that fails writes its block, sets the error word and ends the checks.
bool Check_Input_After_Echo();

// An input count used as a loop bound: never below 0, never above capacity.
int Bounded_Count(int count, int capacity);
// A real count truncated toward zero the way the report prints it; values
// beyond the integer range or not a number do not invoke undefined behaviour.
int Truncated_Integer(double value);
// Fixed-point text with d decimals and no leading blanks (the F0.d form).
std::string Report_F0(double value, int d);

}  // namespace korva
