#pragma once
// The coefficient tables of the sand criteria by the depth ratio H/b and
// their interpolation: plain data, shared by the curves and the layering
// correction.

namespace korva {

// Table value at the ratio a/b over ten ascending abscissas r: linear
// between the two that bracket it, the last value beyond the last.
double fn_Table_10_Interpolate(double a, double b, const double (&s)[10], const double (&r)[10]);

// The ten abscissas H/b of the tables.
extern const double kTableDepthRatios[10];
// Reese's factor A of the ultimate resistance, static and cyclic (also the
// factor of cemented silt and of the layering correction of a sand).
extern const double kSandAStatic[10];
extern const double kSandACyclic[10];
// Reese's factor B of the resistance at Ym = b/60.
extern const double kReeseSandBStatic[10];
extern const double kReeseSandBCyclic[10];

}  // namespace korva
