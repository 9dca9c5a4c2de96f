#pragma once
// Values of the user-input p-y curves.

namespace korva {

// p of the user curve at property point `curve` for the deflection y: linear
// between the curve's points and constant beyond its last point.
double fn_User_py_Value(double y, int curve);

// value = value_lo + (x - x_lo)(value_hi - value_lo)/(x_hi - x_lo) when
// x_lo <= x <= x_hi (in_range true); otherwise value = 0 and in_range false.
// Two equal ends give value_lo.
void fn_Interpolate_In_Range(double x, double x_lo, double x_hi, double value_lo, double value_hi, double& value,
                             bool& in_range);

}  // namespace korva
