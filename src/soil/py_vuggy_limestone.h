#pragma once
// The vuggy limestone curve of Reese and Nyman (1978) from plain numbers: the
// curve, its printed deflections, its secant modulus and its checks. Nothing
// here reads a record or writes a line.
#include "soil/py_site.h"

namespace korva {

struct Vuggy_Limestone_Curve {
    double su = 0.0;     // shear strength, half the uniaxial compressive strength
    double b = 0.0;      // pile width
    double gamma = 0.0;  // average effective unit weight down to the curve
    double z = 0.0;      // depth below the ground surface
    double yA = 0.0;     // 0.0004 b, end of the stiff line
    double pA = 0.0;     // 0.8 b su
    double yB = 0.0;     // 0.0024 b, where the rock breaks
};

// The curve for the uniaxial compressive strength qu.
Vuggy_Limestone_Curve Vuggy_Limestone_Curve_For(double qu, double b, double gamma, double z);

// p at the deflection y >= 0: 2000 su y to yA, 100 su (y - yA) + pA to yB,
// then the brittle residual 0.5 gamma b z.
double Vuggy_Limestone_p(const Vuggy_Limestone_Curve& k, double y);

// The j-th printed deflection, j = 1 to 17: 0, then yA to yB in fifteen
// equal steps. The printed curve stops at yB: beyond it the rock has broken.
double Vuggy_Limestone_Printed_Deflection(const Vuggy_Limestone_Curve& k, int j);

// The secant modulus at the deflection y on the curve: the initial slope
// 2000 su / ym, without the p-multiplier, at no deflection.
double Vuggy_Limestone_Secant_Modulus(const Vuggy_Limestone_Curve& k, double y, double pm, double ym);

// Warning -308 below the top of the layer for a shear strength outside 500 to
// 2500 psi (US units) or 3447.38 to 17236.89 kPa (SI units); then, without
// strength the curve's corner yB is 0/0, and without width or with a negative
// weight it has no meaning either.
PY_Error Check_Vuggy_Limestone(const PY_Site& site, const PY_Parameters& p, PY_Status& status);

}  // namespace korva
