// Loess p-y curves from the cone tip resistance (Kansas loess model): an
// ultimate resistance of 0.409 qc b, reduced near the pile head and with the
// number of load cycles, on a hyperbolic curve scaled by a fixed reference
// deflection.
#include "soil/py_loess.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/maths.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"

namespace korva {

namespace {

constexpr double kUltimateFactor = 0.409;
constexpr double kCycleFactor = 0.24;
// The reference deflection 0.117 in, in the run's length unit.
constexpr double kReferenceUS = 0.117;
constexpr double kReferenceSI = 0.0029718;
constexpr double kPrintedRatios[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

void Loess_Heading(const PY_Site& s, const Loess_Values& v, PY_Heading& h) {
    h.title = "p-y Curve for Loess";
    Add_PY_Padded_Site_Lines(h, s, s.b);
    Add_PY_Value(h, v.near_top ? "Depth Adj. Cone tip resistance  " : "Cone tip resistance             ", v.qc, 3,
                 PY_Unit::Stress);
    Add_PY_Value(h, "Initial Modulus, Ei             ", v.curve.Ei, 3, PY_Unit::Stress);
    Add_PY_Value(h, "p_u0                            ", v.pu0, 3, PY_Unit::Stress);
    Add_PY_Value(h, "p_u                             ", v.pu, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Number of Cycles of Loading     ", std::trunc(s.cycles), 0, "cycles");
    Add_PY_Multipliers(h, s, 5, 32);
    Set_PY_Plot_Labels(h, s, "Loess", "Loess");
}

}  // namespace

double Loess_Near_Top_Factor(double x, double b) {
    if (!(2.0 * b > x)) return 1.0;
    // x / (2b) + 0.5 alone would climb to 1.5 just above 2b and then fall
    // back to 1 there: a resistance raised, not reduced, near the head.
    return std::min(1.0, x / (2.0 * b) + 0.5);
}

double Loess_Cycles(double stored_count) { return std::max(std::fabs(stored_count), 1.0); }

bool Loess_Cycles_Out_Of_Range(double stored_count) { return std::fabs(stored_count) > 10.1; }

Loess_Values Build_Loess_Curve(double qc, double x, double b, double stored_cycles, int units) {
    Loess_Values v;
    // The reduction near the top goes by the depth along the pile from its
    // head, not by the depth below the ground.
    v.near_top = 2.0 * b > x;
    v.qc = v.near_top ? qc * Loess_Near_Top_Factor(x, b) : qc;
    v.pu0 = kUltimateFactor * v.qc;
    const double cycle_divisor = 1.0 + kCycleFactor * korva::log(Loess_Cycles(stored_cycles));
    v.pu = v.pu0 * b / cycle_divisor;
    v.curve.C = units == 1 ? kReferenceUS : kReferenceSI;
    v.curve.Ei = v.pu / v.curve.C;
    return v;
}

double Loess_p(const Loess_Curve& k, double y) {
    const double r = y / k.C;
    return k.Ei * y / (1.0 + r * (1.0 + 0.1 * korva::exp(-r)));
}

double Loess_Secant(const Loess_Curve& k, double y) {
    const double r = y / k.C;
    return k.Ei / (1.0 + r * (1.0 + 0.1 * korva::exp(-r)));
}

double Loess_Deflection(const Loess_Curve& k, int j) { return kPrintedRatios[j - 1] * k.C; }

void PY_Loess(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve&, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    const Loess_Values v = Build_Loess_Curve(p.qc, s.x, s.b, s.cycles, s.units);
    if (Give_PY_Modulus(s, curve, [&] { return (s.pm / s.ym) * Loess_Secant(v.curve, std::fabs(s.y) / s.ym); })) return;
    Set_PY_Points(
        curve, s.pm, s.ym, [&v](int j) { return Loess_Deflection(v.curve, j); },
        [&v](double y) { return Loess_p(v.curve, y); });
    if (s.want == PY_Want::Block) Loess_Heading(s, v, curve.heading);
}

}  // namespace korva
