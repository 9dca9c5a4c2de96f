#pragma once
// Values of the user-input p-y curves, from plain numbers: a curve's points
// come as a view of where they are kept (User_PY_Points, py_site.h; the
// reader's record is read in user_py_points.h). Nothing here reads a record.
#include "soil/py_site.h"

namespace korva {

// p of a user curve at the deflection y: its first p at its first y exactly,
// linear between its points, constant beyond its last point; 0 for a curve
// without points.
double User_PY_Value(const User_PY_Points& c, double y);

// Slope from the origin to the curve's second point; 0 without one.
double User_PY_Initial_Slope(const User_PY_Points& c);

// p at the deflection y, interpolated in depth between the layer's two
// curves; 0 outside them. The curve depths are the layer's top and bottom,
// vertical depths as the layer's are; a point is placed between them by its
// vertical depth xv, the one that put it in the layer. By the depth along
// the pile, the lowest points of the layer on a battered pile would fall
// below the bottom curve and lose all resistance.
double User_PY_p(const PY_Parameters& p, double xv, double y);

// The j-th printed deflection, j = 1 to 17, as a fraction of the pile width
// b: 0 to 0.015 b in small steps, then 0.04, 0.075 and 0.1 b.
double User_PY_Printed_Deflection(double b, int j);

// The secant modulus at the deflection y on the curve; at no deflection the
// initial slopes of the two curves interpolated in depth, without the
// multipliers.
double User_PY_Secant_Modulus(const PY_Parameters& p, double xv, double y, double pm, double ym);

// value = value_lo + (x - x_lo)(value_hi - value_lo)/(x_hi - x_lo) when
// x_lo <= x <= x_hi (in_range true); otherwise value = 0 and in_range false.
// Two equal ends give value_lo.
void fn_Interpolate_In_Range(double x, double x_lo, double x_hi, double value_lo, double value_hi, double& value,
                             bool& in_range);

}  // namespace korva
