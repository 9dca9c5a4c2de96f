// Sand p-y curves of the API recommendations at a site: the checks of the
// layer's values, the curve (api_sand_curve.cpp), its modulus or its points,
// and the heading of its printed block.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "soil/api_sand_curve.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/sand_site.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

// The warnings of the values, then their first fault as an error of the
// status; false when there is one.
bool Values_Usable(const PY_Site& s, const PY_Parameters& p, PY_Status& status) {
    const API_Sand_Check c = Check_API_Sand(p.phi, s.b, s.gamma, p.k, p.k_defaulted, s.point == s.first_point);
    if (c.warn_friction_angle) Add_PY_Warning(status, -303);
    if (c.warn_default_k) Add_PY_Warning(status, -3030);
    switch (c.fault) {
        case API_Sand_Fault::None: return true;
        case API_Sand_Fault::Zero_Friction_Angle: return Fail_PY_Check(status, PY_Error::API_Sand_Zero_Friction_Angle);
        case API_Sand_Fault::Pile_Width: return Fail_PY_Check(status, PY_Error::Pile_Width, s.b);
        case API_Sand_Fault::Negative_k: return Fail_PY_Check(status, PY_Error::Subgrade_Modulus, p.k);
        case API_Sand_Fault::Friction_Angle: return Fail_PY_Check(status, PY_Error::Friction_Angle, p.phi);
        case API_Sand_Fault::Unit_Weight: return Fail_PY_Check(status, PY_Error::Unit_Weight, s.gamma);
    }
    return true;
}

void API_Sand_Heading(const PY_Site& s, const PY_Parameters& p, double k_py, double H, const API_Sand_Curve& c,
                      PY_Heading& h) {
    const bool us = PY_US_Units(s);
    h.title = s.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                       : "p-y Curve Computed Using API Sand Criteria for Static Loading";
    Set_PY_Plot_Labels(h, s, "API sand", "API sand");
    Add_PY_Field(h, "Soil Layer Number", s.layer, PY_Form::I, 12, 0);
    // Feet as a twelfth of the inches (not as inches over 12, which can
    // differ in the last place).
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const PY_Unit depth_unit = us ? PY_Unit::Long_Length : PY_Unit::Length;
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head", s.layer_top * scale, 3,
                 depth_unit);
    Add_PY_Value(h, "Depth of p-y curve below pile head", s.xv * scale, 3, depth_unit);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", s.z0 * scale, 3, depth_unit);
    Add_PY_Value(h,
                 us ? "Equiv. depth of p-y curve below ground surface"
                    : "Equivalent depth of p-y curve below ground surface",
                 H * scale, 3, depth_unit);
    if (us) {
        Add_PY_Value(h, "Pile diameter", s.b, 3, PY_Unit::Length);
        Add_PY_Value(h, "Average effective unit weight", s.gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    } else {
        Add_PY_Value(h, "Pile diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
        Add_PY_Value(h, "Average effective unit weight", s.gamma, 5, PY_Unit::Subgrade_Modulus);
    }
    Add_PY_Slope_Angles(h, s);
    Add_PY_Direction(h);
    Add_PY_Value(h, "Angle of friction", p.phi, 3, "degrees");
    Add_PY_Value(h, "A", c.A, 5);
    Add_PY_Value(h, "k_py", k_py, 3, PY_Unit::Subgrade_Modulus);
    Add_PY_Value(h, "C1", c.C1, 5);
    Add_PY_Value(h, "C2", c.C2, 5);
    Add_PY_Value(h, "C3", c.C3, 5);
    Add_PY_Value(h, "Pus", c.r.shallow, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Pud", c.r.deep, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Pu", c.r.governing, 3, PY_Unit::Force_Per_Length);
    Add_PY_Multipliers(h, s, 5);
    Add_PY_Text(h, "");
    // The same note as Reese sand's, broken into lines of its own.
    if (s.stop_layers_above > 0) {
        Add_PY_Text(h, "This layer is below one or more layers of rock. In this case, the ");
        Add_PY_Text(h, "layering correction is not used and the true depth below the ground ");
        Add_PY_Text(h, "surface is used when computing the p-y curve. ");
    } else {
        Add_PY_Text(h, "This p-y curve is computed using the equivalent depth.");
    }
    if (p.k_defaulted) {
        Add_PY_Table(h);
        Add_PY_Text(h, "");
        Add_PY_Text(h, "The above p-y curve was computed using the internal default value of k.");
        Add_PY_Text(h, "");
    }
}

}  // namespace

void PY_API_Sand(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve&, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    if (!Values_Usable(s, p, status)) return;
    API_Sand_Input in;
    in.phi_deg = p.phi;
    in.gamma = s.gamma;
    in.b = s.b;
    in.H = Sand_Equivalent_Depth(s);
    in.z = s.z0;
    in.slope = s.net_slope;
    in.cyclic = s.cyclic;
    in.positive_move = API_Sand_Moves_Positive(Sand_Direction(s));
    if (API_Sand_Slope_Too_Steep(in.phi_deg, in.slope)) {
        Fail_PY_Check(status, PY_Error::API_Sand_Slope, p.phi);
        return;
    }
    // A k of 0 takes the default, whether the layer asked for it or k falls
    // to 0 inside the layer; no default exists in generic units.
    in.k = p.k;
    if (in.k == 0.0) {
        if (!PY_US_Units(s) && !PY_SI_Units(s)) {
            Fail_PY_Check(status, PY_Error::Sand_No_Default_k);
            return;
        }
        in.k = Default_k_Sand(kPi * p.phi / 180.0, s.gamma, PY_US_Units(s), PY_SI_Units(s));
    }
    const API_Sand_Curve c = Build_API_Sand_Curve(in);
    if (s.want == PY_Want::Modulus) {
        const double y = std::fabs(s.y) / s.ym;
        // Below 1e-14 the initial slope, without the multipliers.
        curve.Es = y < 1e-14 ? c.kz : s.pm * API_Sand_p(c, y) / (y * s.ym);
        curve.has_modulus = true;
        return;
    }
    for (int j = 1; j <= 17; ++j) {
        double y = 0.0, pj = 0.0;
        API_Sand_Point(c, PY_US_Units(s), j, y, pj);
        Set_PY_Point(curve, s, j, y, pj);
    }
    if (s.want == PY_Want::Block) API_Sand_Heading(s, p, in.k, in.H, c, curve.heading);
}

}  // namespace korva
