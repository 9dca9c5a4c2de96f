#pragma once
// Value lines of the section reports: the label, "= " at column 56, the value
// and its unit.
#include <string>

namespace korva {

// Value by Write_Real in the given width, then one blank and the trimmed unit
// (no unit: the line just ends).
void Report_Value_Line(const std::string& label, double value, const std::string& unit, int width = 12);
// A value already formatted, followed by the given text as it stands.
void Report_Formatted_Line(const std::string& label, const std::string& value, const std::string& tail);
// An integer by Write_Integer in width 12.
void Report_Integer_Line(const std::string& label, int value, const std::string& tail);
// The label and "= " at column 56; the caller writes the value.
void Report_Value_Start(const std::string& label);
// n empty lines on the report.
void Report_Blank_Lines(int n);

}  // namespace korva
