#pragma once
// Builders of the heading of a printed p-y block, for the criteria: plain
// data that the one p-y block writer (py_print_block.h) prints. They read
// the site only, never an engine record.
#include <string>
#include <string_view>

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

// The p-multiplier and y-multiplier lines, with `decimals` (five in most
// criteria, three in some), their labels padded with blanks to `label_width`
// where a criterion has always aligned them.
void Add_PY_Multipliers(PY_Heading& h, const PY_Site& s, int decimals, int label_width = 0);

// A depth in the report's long-length unit: feet in US runs.
double PY_Long_Length(const PY_Site& s, double x);

// Ground slope, pile batter and effective slope angles in degrees.
void Add_PY_Slope_Angles(PY_Heading& h, const PY_Site& s);

// The opening lines of the loess and Piedmont blocks, their labels padded as
// those criteria have always printed them: the layer number, the depths of
// the layer top and of the curve (feet or metres), and the pile diameter b.
void Add_PY_Padded_Site_Lines(PY_Heading& h, const PY_Site& s, double b);

// The plot-data labels most criteria give their printed curves: Line 7
// "Line 7:  <curve> p-y curve depth (in), no. p-y points on curve no. " ((m)
// in SI) and the Line 8 tail "y(in), p(lb/in), for <soil>" ("y(m),  p(kN/m),
// for <soil>" in SI, with two blanks after each comma).
// A few criteria write the depth unit or the Line 8 tail their own way: the
// pieces around the names are data.
struct PY_Plot_Label_Form {
    const char* us_depth;
    const char* si_depth;
    const char* us_tail;
    const char* si_tail;
};
inline constexpr PY_Plot_Label_Form kPYPlotLabels{" p-y curve depth (in)", " p-y curve depth (m)",
                                                  "y(in), p(lb/in), for ", "y(m),  p(kN/m),  for "};
// A blank before the comma after "(in)".
inline constexpr PY_Plot_Label_Form kPYPlotLabelsSpacedInches{" p-y curve depth (in) ", " p-y curve depth (m)",
                                                              "y(in), p(lb/in), for ", "y(m),  p(kN/m),  for "};
// That blank, and blanks between the symbols and their units in Line 8.
inline constexpr PY_Plot_Label_Form kPYPlotLabelsSpaced{" p-y curve depth (in) ", " p-y curve depth (m)",
                                                        "y (in), p (lb/in), for ", "y (m),  p (kN/m),  for "};
void Set_PY_Plot_Labels(PY_Heading& h, const PY_Site& s, std::string_view curve, std::string_view soil,
                        const PY_Plot_Label_Form& form = kPYPlotLabels);

}  // namespace korva
