// Soft clay p-y curves after Matlock (1970), static and cyclic, with the
// sloping-ground factor, group-action multipliers and equivalent depths.
#include <string>

#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_kept_curve.h"
#include "soil/soft_clay_curve.h"

namespace korva {

namespace {

// Out of line: only a printed curve needs it, and the solver passes stay lean.
[[gnu::noinline]] void Soft_Clay_Heading(const PY_Site& s, const PY_Parameters& p, double eps50, double z,
                                         const Soft_Clay_Slope& f, const Soft_Clay_Curve& k, PY_Heading& h) {
    const bool us = PY_US_Units(s);
    const double b = s.b, gamma = s.gamma, c = p.c, J = p.J;
    h.title = s.cycles >= 2.0 ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                              : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading";
    Set_PY_Plot_Labels(h, s, "Soft clay", "soft clay");
    Add_Soft_Clay_Heading_Top(h, s, z);
    Add_PY_Value(h, "Average effective unit weight", gamma, 5, PY_Unit::Subgrade_Modulus);
    if (us) Add_PY_Value(h, "Average effective unit weight", gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    Add_PY_Value(h, "Undrained cohesion", c, 3, PY_Unit::Stress);
    if (us) Add_PY_Value(h, "Undrained cohesion", c * 144.0, 3, PY_Unit::Soil_Stress);
    const double Np_flat = 3.0 + gamma * z / c + J * z / b;
    Add_Soft_Clay_Heading_Body(h, s, kSoftClayHeading, k, f, eps50, J, c * b * Np_flat, 9.0 * c * b);
}

}  // namespace

void PY_Soft_Clay(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve& kept, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    const double c = p.c;
    if (!PY_Width_Fits(s, status)) return;
    // Unlike the criterion with J, a unit weight that is not a number passes.
    if (s.gamma < 0.0) {
        status.error = PY_Error::Unit_Weight;
        status.value = s.gamma;
        return;
    }
    double eps50 = p.eps50;
    if (eps50 <= 0.0 && !Soft_Clay_Default_Epsilon50(s.units, c, eps50)) {
        status.error = PY_Error::Soft_Clay_No_Epsilon50;
        return;
    }
    // The strength warning is raised away from layer interfaces only.
    if (!p.c_at_interface)
        if (const int warning = Soft_Clay_Strength_Warning(s, c)) Add_PY_Warning(status, warning);
    // Zero strength is accepted at the top of a layer (a mudline value); a
    // negative one never is.
    if ((s.point > s.first_point && c < 1e-10) || c < 0.0) {
        status.error = PY_Error::Soft_Clay_Cohesion;
        return;
    }
    const double z = Soft_Clay_Equivalent_Depth(s);
    const Soft_Clay_Slope f = Soft_Clay_Slope_Factors(s, kept.soft_clay);
    const Soft_Clay_Question q{s.cyclic, s.b, c, p.J, s.gamma, z, f.F, eps50};
    const Soft_Clay_Curve& k = Soft_Clay_Curve_Of(kept.soft_clay, q);
    Finish_Soft_Clay_Curve(s, k, nullptr, PY_Error::Soft_Clay_Modulus_NaN, curve);
    if (s.want == PY_Want::Block) Soft_Clay_Heading(s, p, eps50, z, f, k, curve.heading);
}

}  // namespace korva
