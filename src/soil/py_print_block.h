#pragma once
// The common form in which every p-y generator writes a curve in print mode:
// title, heading values, table rows and the plot records Line 7 and Line 8.
#include <string>

#include "soil/py_site.h"

namespace korva {

// The whole printed block of the curve at `site`: title, heading lines, the
// table of points and the plot records Line 7 and Line 8, from what the
// criterion returned.
void Print_PY_Block(const PY_Site& site, const PY_Curve& curve);

void Print_PY_Table_Heading(int unit_code);
void Write_PY_Table_Row(double y, double p);
// The 12-character field of a table value.
std::string PY_Table_Field(double v);

// Two blank lines, the title, one blank line.
void Write_PY_Title(const std::string& title);
// label, "= " at column 56, the field, then a blank and the trimmed unit when
// the unit is not empty.
void Write_PY_Value_Line(const std::string& label, const std::string& field, const std::string& unit);
// Line 7 of curve point i: `label` is the one-side label of the run's units;
// with two sides "(+) " or "(-) " goes after "Line 7:  ".
void Write_PY_Line7(double depth, const std::string& label, int point, int side, int num_sides);
void Write_PY_Line8(double y, double p, int j, const std::string& tail);

}  // namespace korva
