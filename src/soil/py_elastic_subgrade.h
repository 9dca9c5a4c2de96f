#pragma once
// The elastic subgrade line from plain numbers: p = pm k b y. Nothing here
// reads a record or writes a line.
#include "soil/py_site.h"

namespace korva {

// The subgrade modulus at the vertical depth xv, on the straight line through
// the layer's top (x_top, k_top) and bottom (x_bottom, k_bottom) values,
// extended beyond them. A layer without thickness has only its top value.
double Elastic_Subgrade_Modulus_At(double xv, double x_top, double k_top, double x_bottom, double k_bottom);

// The j-th printed deflection, j = 1 to 17: (j - 1) 0.0125 b, up to 0.2 b.
double Elastic_Subgrade_Printed_Deflection(double b, int j);

// A negative or undefined subgrade modulus, or a y-multiplier of zero or
// less, turns the soil into a destabilising spring.
PY_Error Check_Elastic_Subgrade(double k, double ym, PY_Status& status);

}  // namespace korva
