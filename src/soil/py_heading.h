#pragma once
// Builders of the heading of a printed p-y block, for the criteria: plain
// data that the one p-y block writer (py_print_block.h) prints. They read
// the site only, never an engine record.
#include <string>

#include "soil/py_site.h"

namespace korva {

// A value line with a Fortran F field of width 12.
void Add_PY_Value(PY_Heading& h, std::string label, double value, int decimals, PY_Unit unit = PY_Unit::None);
// The same with a unit text of its own ("degrees", "cycles", "m").
void Add_PY_Value(PY_Heading& h, std::string label, double value, int decimals, const char* unit);
// A value line in any form and width.
PY_Heading_Line& Add_PY_Field(PY_Heading& h, std::string label, double value, PY_Form form, int width, int decimals,
                              PY_Unit unit = PY_Unit::None);
// A whole report line.
void Add_PY_Text(PY_Heading& h, std::string line);
// "Direction of movement" with the site's side, written only for a curve of
// two sides.
void Add_PY_Direction(PY_Heading& h);
// Where the table of points goes, when lines follow it.
void Add_PY_Table(PY_Heading& h);

// A depth in the report's long-length unit: feet in US runs.
double PY_Long_Length(const PY_Site& s, double x);

// Ground slope, pile batter and effective slope angles in degrees.
void Add_PY_Slope_Angles(PY_Heading& h, const PY_Site& s);

}  // namespace korva
