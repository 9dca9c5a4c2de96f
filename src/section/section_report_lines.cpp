/*
 * Each value line begins with Report_Value_Start, which leaves the line open after "= "; the
 * function that called it then writes the value and closes the line with the unit, the tail or
 * End_Report_Line.
 */
#include "section/section_report_lines.h"

#include "output/report_writers.h"

namespace korva {

void Report_Value_Start(const std::string& label) {
    Write_Report_Text(label);
    Tab_Report_To(56);
    Write_Report_Text("= ");
}

void Report_Value_Line(const std::string& label, double value, const std::string& unit, int width) {
    Report_Value_Start(label);
    Write_Real(value, width);
    // A unit made only of blanks counts as no unit, so the line ends after the value.
    if (Trim_Right(unit).empty())
        End_Report_Line();
    else
        Write_Units_Label(unit);
}

void Report_Formatted_Line(const std::string& label, const std::string& value, const std::string& tail) {
    Report_Value_Start(label);
    Write_Report_Line(value + tail);
}

void Report_Integer_Line(const std::string& label, int value, const std::string& tail) {
    Report_Value_Start(label);
    int width = 12;
    Write_Integer(value, width);
    if (tail.empty())
        End_Report_Line();
    else
        Write_Report_Line(tail);
}

void Report_Blank_Lines(int n) {
    for (int i = 0; i < n; ++i) Write_Report_Line("");
}

}  // namespace korva
