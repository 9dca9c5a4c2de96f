#pragma once
// The weak rock curve of Reese (1997) from plain numbers: the curve, its
// printed deflections, its secant modulus and its checks. Nothing here reads
// a record or writes a line.
#include "soil/py_site.h"

namespace korva {

struct Weak_Rock_Curve {
    double alpha_r = 0.0;  // strength reduction for rock quality
    double kir = 0.0;      // dimensionless initial modulus
    double pur = 0.0;      // ultimate resistance
    double Kir = 0.0;      // initial slope kir Eir
    double yrm = 0.0;      // krm b
    double yA = 0.0;       // where the initial line meets the curved part
};

// The curve for the strength qu, rock quality RQD (percent), initial modulus
// Eir and strain factor krm at the depth xr below the top of the rock, for a
// pile of width b. The exponent of yA is 1.333 as published, not 4/3.
Weak_Rock_Curve Weak_Rock_Curve_For(double qu, double RQD, double Eir, double krm, double xr, double b);

// p at the deflection y >= 0: Kir y below yA, then (pur/2)(y/yrm)^0.25 up to
// pur, which it reaches at 16 yrm.
double Weak_Rock_p(const Weak_Rock_Curve& k, double y);

// The j-th printed deflection, j = 1 to 17: 0, yA, thirteen steps towards
// 16 yrm, 16 yrm and 20 yrm.
double Weak_Rock_Printed_Deflection(const Weak_Rock_Curve& k, int j);

// The secant modulus at the deflection y on the curve (the pile's deflection
// divided by ym), with both multipliers. The initial line carries them as the
// rest of the curve does, so the solver follows the printed curve; a rock
// without strength (yA = 0) gives no resistance at zero deflection.
double Weak_Rock_Secant_Modulus(const Weak_Rock_Curve& k, double y, double pm, double ym);

// The checks, each in its place among the lookups; warnings go to `status`.
// The strength as soon as it is looked up: its typical range in US or SI
// units (warnings -3071 to -3074) and a value of zero or less. On a layer
// interface neither applies, but a negative or undefined strength is refused
// everywhere.
PY_Error Check_Weak_Rock_Strength(const PY_Site& site, const PY_Parameters& p, PY_Status& status);
// A strength below 1e-10 at any point of the layer but its first.
PY_Error Check_Weak_Rock_Strength_Below_Top(const PY_Site& site, const PY_Parameters& p, PY_Status& status);
// k_rm within (0, 0.01], with warnings -316 below 5e-5 and -317 above 5e-4,
// then the initial modulus, which has no default.
PY_Error Check_Weak_Rock_Krm_And_Modulus(const PY_Parameters& p, PY_Status& status);

}  // namespace korva
