// Soft clay p-y curves with the layer's own J (the API form of Matlock's
// criteria), static and cyclic, with the sloping-ground factor, group-action
// multipliers and equivalent depths.
#include <string>

#include "soil/clay_silt_resistance.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_kept_curve.h"
#include "soil/soft_clay_curve.h"

namespace korva {

namespace {

// Cyclic deflections in units of y50: the soft clay list with a point at
// 9 y50 on the falling branch.
constexpr double kCyclicDeflections[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                           1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

// Out of line: only a printed curve needs it, and the solver passes stay lean.
[[gnu::noinline]] void Soft_Clay_J_Heading(const PY_Site& s, const PY_Parameters& p, double eps50, double z,
                                           const Soft_Clay_Slope& f, const Soft_Clay_Curve& k, PY_Heading& h) {
    const bool us = PY_US_Units(s);
    const double b = s.b, gamma = s.gamma, c = p.c, J = p.J;
    h.title = s.cycles >= 2.0 ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                              : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading";
    const std::string unit = us ? "(in)" : "(m)";
    h.line7 = s.num_sides == 2 ? "Line 7:  API soft clay p-y curve depth " + unit + ", no. p-y points on curve no. "
                               : "Line 7:  API soft clay p-y curve depth " + unit + ", no. points on p-y curve no. ";
    h.line8_tail = us ? "y(in), p(lb/in), for API soft clay" : "y(m),  p(kN/m),  for API soft clay";
    Add_Soft_Clay_Heading_Top(h, s, z);
    if (us) {
        Add_PY_Value(h, "Average effective unit weight", gamma * 1728.0, 5, PY_Unit::Unit_Weight);
        Add_PY_Value(h, "Undrained cohesion", c * 144.0, 3, PY_Unit::Soil_Stress);
    } else {
        Add_PY_Value(h, "Average effective unit weight", gamma, 5, PY_Unit::Subgrade_Modulus);
        Add_PY_Value(h, "Undrained cohesion", c, 3, PY_Unit::Stress);
    }
    Add_Soft_Clay_Heading_Body(h, s, kSoftClayJHeading, k, f, eps50, J, Matlock_Shallow_Resistance(c, gamma, J, b, z),
                               9.0 * c * b);
}

}  // namespace

void PY_Soft_Clay_J(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve& kept, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    const double c = p.c;
    // A negative unit weight or J would turn the resistance negative.
    if (!PY_Width_Fits(s, status)) return;
    if (!(s.gamma >= 0.0)) {
        status.error = PY_Error::Unit_Weight;
        status.value = s.gamma;
        return;
    }
    if (!(p.J >= 0.0)) {
        status.error = PY_Error::J_Factor;
        status.value = p.J;
        return;
    }
    // Unlike the soft clay criterion, the strength warning is raised only
    // where the lookup lands on a layer interface.
    if (p.c_at_interface)
        if (const int warning = Soft_Clay_Strength_Warning(s, c)) Add_PY_Warning(status, warning);
    // Zero strength is accepted at the top of a layer (a mudline value); a
    // negative one never is.
    if ((s.point > s.first_point && c < 1e-10) || c < 0.0) {
        status.error = PY_Error::Soft_Clay_J_Cohesion;
        return;
    }
    double eps50 = p.eps50;
    if (eps50 <= 0.0 && !Soft_Clay_Default_Epsilon50(s.units, c, eps50)) {
        status.error = PY_Error::Soft_Clay_J_No_Epsilon50;
        return;
    }
    const double z = Soft_Clay_Equivalent_Depth(s);
    const Soft_Clay_Slope f = Soft_Clay_Slope_Factors(s, kept.soft_clay);
    const Soft_Clay_Question q{s.cyclic, s.b, c, p.J, s.gamma, z, f.F, eps50};
    const Soft_Clay_Curve& k = Soft_Clay_Curve_Of(kept.soft_clay, q);
    Finish_Soft_Clay_Curve(s, k, kCyclicDeflections, PY_Error::Soft_Clay_J_Modulus_NaN, curve);
    if (s.want == PY_Want::Block) Soft_Clay_J_Heading(s, p, eps50, z, f, k, curve.heading);
}

}  // namespace korva
