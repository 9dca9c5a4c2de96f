#pragma once
// The user-input p-y curves where the reader keeps them.
#include "soil/py_site.h"

namespace korva {

// The points of the user curve at property point `curve` (2k - 1 the top of
// layer k, 2k its bottom): no points for a curve number out of range, at
// most the record's capacity.
User_PY_Points User_PY_Curve_Points(int curve);

// p of the user curve at property point `curve` for the deflection y: linear
// between the curve's points and constant beyond its last point.
double fn_User_py_Value(double y, int curve);

}  // namespace korva
