// The lookups of the rock criteria, in the order the criteria have always
// made them. A check that stood between two lookups that can fail is made
// here too, so that a refused value still ends the curve before the next
// lookup; the criterion makes the check again and reports it.
#include <algorithm>
#include <cmath>

#include "output/warnings.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/pile_section_records.h"
#include "records/run_records.h"
#include "records/section_records.h"
#include "records/soil_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_look_ups.h"
#include "soil/py_massive_rock.h"
#include "soil/py_weak_rock.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// A lookup has failed after checks that raised warnings: the warnings come
// first, as they always did.
bool Lookup_Failed_After(const PY_Site& site, const PY_Status& checked) {
    if (!PY_Lookup_Failed()) return false;
    for (int w = 1; w <= checked.num_warnings; ++w)
        Register_Warning(checked.warnings(w), PY_Warning_Place(site.layer, site.point, site.xv));
    return true;
}

bool Is_Rock_Code(int code) { return code == 10 || code == 11 || code == 13; }

// Depth below the top of the rock: the rock layers directly above this one
// count as rock too.
double Depth_Below_Rock_Top(int layer, double xv) {
    const Soil_Layers& L = soil_layers;
    double xr = xv + 1e-8 - L.XLayerTop(layer);
    for (int m = layer - 1; m >= 1 && Is_Rock_Code(L.i_SoilLayer_py_Type(m)); --m)
        xr += L.XLayerBottom(m) - L.XLayerTop(m);
    return xr;
}

// The section of a printed curve at the depth xv: the first whose bottom
// property point lies at or below it; below the last section, the section
// of the previous point of the layer, or the last section for the first.
int Section_Of_Printed_Curve(double xv, int previous) {
    const int props = std::min(pile_case_scalars.i_NumPropPoints, kMaxPropPoints);
    for (int s = 1; 2 * s - 1 <= props && 2 * s <= kMaxPropPoints && s <= kMaxSections; ++s)
        if (pile_property_points.XPropPoint(2 * s) >= xv) return s;
    return previous > 0 ? previous : std::min(std::max(props / 2, 1), kMaxSections);
}

// Before any load case has set the node stiffness, the pile's stiffness at a
// printed curve comes from its section: the first point of the section's
// moment-curvature curve when nonlinear bending is in use (what the load
// case starts from), else the elastic stiffness at the depth. In the solver
// passes it is the node's initial stiffness; one that is not a number gives
// way to the last stiffness above it in the layer (0 for none).
double Massive_Rock_Bending_Stiffness(const PY_Site& site) {
    const Pile_Node_Arrays& N = pile_node_arrays;
    if (py_output_depths.i_PYPrintMode != 1) {
        for (int j = site.point; j >= site.first_point; --j)
            if (!std::isnan(N.EIInitialAtNode(j))) return N.EIInitialAtNode(j);
        return 0.0;
    }
    int section = 0;
    for (int j = site.first_point; j <= site.point; ++j)
        section = Section_Of_Printed_Curve(py_output_depths.XPYOutputDepth(j), section);
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int type = pile_section(section).i_Section_Type;
    const bool nonlinear = run_options.i_Analysis_Type >= run_options.i_CodeConventional;
    if (nonlinear && type != 11 && type != 12 && tab.i_MEI_Num_Points(section, 1) >= 1)
        return (PY_US_Units(site) ? 1000.0 : 1.0) * tab.MEI_EI(section, 1, 1);
    return pile_case_scalars.EIAtDepth;
}

}  // namespace

bool Weak_Rock_Cycles_Of_Loading(int /*layer*/) {
    // A weak rock layer makes a loading without cycles one cycle, for the
    // rest of the run.
    if (pile_case_scalars.CyclesOfLoading <= 0.0) pile_case_scalars.CyclesOfLoading = 1.0;
    return true;
}

bool Look_Up_Weak_Rock(PY_Site& site, PY_Parameters& p) {
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Width(site)) return false;
    if (!Look_Up_PY_Strength(site, p)) return false;
    PY_Status checked;
    if (Check_Weak_Rock_Strength(site, p, checked) != PY_Error::None) return true;
    p.RQD = fn_RQD_at_Depth_X(site.xv);
    if (Lookup_Failed_After(site, checked)) return false;
    p.Eir = fn_Eir_at_Depth_X(site.layer, site.xv);
    if (Lookup_Failed_After(site, checked)) return false;
    if (Check_Weak_Rock_Strength_Below_Top(site, p, checked) != PY_Error::None) return true;
    site.gamma = fn_Gamma_Avg_at_Depth_X(site.xv);
    if (Lookup_Failed_After(site, checked)) return false;
    p.krm = fn_k_rm_at_Depth_X(site.xv, site.layer);
    if (Lookup_Failed_After(site, checked)) return false;
    p.rock_depth = Depth_Below_Rock_Top(site.layer, site.xv);
    return true;
}

bool Look_Up_Vuggy_Limestone(PY_Site& site, PY_Parameters& p) {
    return Look_Up_PY_Multipliers(site) && Look_Up_PY_Width(site) && Look_Up_PY_Strength(site, p) &&
           Look_Up_PY_Unit_Weight(site);
}

bool Look_Up_Massive_Rock(PY_Site& site, PY_Parameters& p) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Width(site)) return false;
    p.EI = Massive_Rock_Bending_Stiffness(site);
    if (!Look_Up_PY_Unit_Weight(site)) return false;
    p.sigci = fn_HB_qu_at_Depth_X(site.xv, site.layer);
    if (PY_Lookup_Failed()) return false;
    const int top = 2 * site.layer - 1, bottom = 2 * site.layer;
    p.top_point_depth = P.XStrengthPoint(top);
    p.bottom_point_depth = P.XStrengthPoint(bottom);
    p.nu_top = P.RockNu(top);
    p.nu_bottom = P.RockNu(bottom);
    Massive_Rock_Rock rock;
    PY_Status checked;
    if (Check_Massive_Rock_Before_Modulus(site, p, rock, checked) != PY_Error::None) return true;
    p.mi = P.RockMi(top);
    p.GSI = P.RockGSI(top);
    run_state.i_ErrorNumber = 0;
    p.Ei = fn_Ei_at_Depth_X(site.layer, site.xv);
    if (PY_Lookup_Failed()) return false;
    p.Em_top = P.RockEm(top);
    p.Em_bottom = P.RockEm(bottom);
    if (Check_Massive_Rock_Moduli(site, p, rock, checked) != PY_Error::None) return true;
    // The stresses of the socket: neither lookup is followed by the
    // error-word test, so a failure shows at the next point's first lookup.
    const double rock_top = site.layer_top;
    const double d3 = rock_top + (site.x - rock_top) / 3.0;
    p.socket_stress = std::max(0.0, (d3 - site.ground_surface) * fn_Gamma_Avg_at_Depth_X(d3));
    p.rock_top_stress = std::max(0.0, fn_Gamma_Avg_at_Depth_X(rock_top) * (rock_top - site.ground_surface));
    return true;
}

}  // namespace korva
