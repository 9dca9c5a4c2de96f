/*
 * Layout and number helpers that the sections of the input report share. The two line writers put
 * the label first and then tab to one common column, which lines up the equals signs across
 * sections. The count and integer helpers force input values into a usable range before they
 * become loop bounds or printed integers.
 */
#include "input_report/report_pieces.h"

#include <cmath>
#include <limits>

#include "common/fortran_format.h"
#include "output/report_writers.h"

namespace korva {

void Write_Label_Line(const std::string& label, const std::string& value_text) {
    Write_Report_Text(label);
    Tab_Report_To(kLabelColumn);
    Write_Report_Line("= " + value_text);
}

void Write_Value_Line(const std::string& label, double value, const std::string& unit) {
    Write_Report_Text(label);
    Tab_Report_To(kLabelColumn);
    Write_Report_Text("= ");
    Write_Real(value, 12);
    Write_Units_Label(unit);
}

void Write_Empty_Lines(int count) {
    for (int i = 0; i < count; ++i) End_Report_Line();
}

void Write_Runtime_Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Write_Runtime_Line(line);
}

void Write_Report_Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Write_Report_Line(line);
}

int Bounded_Count(int count, int capacity) {
    if (count < 0) return 0;
    return count > capacity ? capacity : count;
}

int Truncated_Integer(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // The limits are tested before the cast, because converting a double outside the int range is
    // undefined. Within it the fraction is dropped: -2.7 gives -2.
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

std::string Report_F0(double value, int d) { return Trim(Report_F(value, 40, d)); }

}  // namespace korva
