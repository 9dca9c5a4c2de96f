// The lookups and layer checks of the stiff clay and cemented silt criteria,
// in the order the criteria have always made them: the first lookup that
// fails decides the error of the run.
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/soil_records.h"
#include "output/warnings.h"
#include "soil/py_curve_common.h"
#include "soil/py_look_ups.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "soil/stiff_clay_common.h"

namespace korva {

namespace {

bool First_Curve_Of_Call(const PY_Site& s) { return s.point == s.first_point && s.side == 1; }

// What a stiff clay curve takes from the curve before it in the same pass
// over the layer: its strength (the average strength below the first layer
// is the mean of two successive curves') and its sloping-ground factor (a
// direction exactly on the threshold keeps it).
struct Previous_Curve {
    double c = 0.0;
    double F = 1.0;
};
constinit Previous_Curve previous;

// A strength outside its typical range is warned of even when a later
// lookup fails, before the curve could return the warning.
bool Warn_And_Fail(const PY_Site& site, int warning) {
    if (warning != 0) Register_Warning(warning, PY_Warning_Place(site.layer, site.point, site.xv));
    return false;
}

// The layer's k at the site's depth, linear from its top value to its bottom
// value; a bottom value not given (0, or for the stiff clays also below 0)
// stands for the top one.
void Look_Up_Layer_k(const PY_Site& site, PY_Parameters& p, bool negative_bottom_is_missing) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const Soil_Layers& L = soil_layers;
    const int layer = site.layer;
    p.k_top = P.SoilKTop(layer);
    const double bottom = P.SoilKBottom(layer);
    const bool missing = negative_bottom_is_missing ? bottom <= 0.0 : bottom == 0.0;
    p.k = Layer_k_at_Depth(p.k_top, missing ? p.k_top : bottom, L.XLayerTop(layer), L.XLayerBottom(layer), site.xv);
}

}  // namespace

bool Look_Up_Stiff_Clay_Free_Water(PY_Site& site, PY_Parameters& p) {
    if (First_Curve_Of_Call(site)) previous = Previous_Curve{};
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Width(site)) return false;
    if (!Look_Up_PY_Strength(site, p)) return false;
    const bool first = site.point == site.first_point;
    // An unusable strength ends the curve before any further lookup.
    if (Stiff_Clay_Cohesion_Unusable(p.c, first)) return true;
    const int warning = Stiff_Clay_Strength_Warning(p.c, p.c_at_interface, site.units, 23.940129, 383.04206667, -3051);
    if (!Look_Up_PY_Unit_Weight(site)) return Warn_And_Fail(site, warning);
    p.c_average = first ? p.c : 0.5 * (p.c + previous.c);
    if (site.layer == 1) {
        p.c_average = fn_Cu_Avg_at_Depth_X(site.xv);
        if (PY_Lookup_Failed()) return Warn_And_Fail(site, warning);
    }
    previous.c = p.c;
    p.eps50 = fn_Epsilon50_at_Depth_X(site.xv);
    if (PY_Lookup_Failed()) return Warn_And_Fail(site, warning);
    Look_Up_Layer_k(site, p, true);
    p.slope_factor_before = previous.F;
    previous.F = Stiff_Clay_Slope_Factor(site.direction, site.net_slope, previous.F, 0.7071067811865476, false);
    return true;
}

namespace {

bool Look_Up_Stiff_Clay_Above_Water(PY_Site& site, PY_Parameters& p, bool with_k) {
    if (First_Curve_Of_Call(site)) previous = Previous_Curve{};
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Width(site)) return false;
    if (!Look_Up_PY_Strength(site, p)) return false;
    if (Stiff_Clay_Cohesion_Unusable(p.c, site.point == site.first_point)) return true;
    const int warning = Stiff_Clay_Strength_Warning(p.c, p.c_at_interface, site.units, 23.94, 383.04,
                                                    with_k ? -3261 : -3061);
    if (site.layer == 1) {
        // Only its input check matters: the average is not used.
        fn_Cu_Avg_at_Depth_X(site.xv);
        if (PY_Lookup_Failed()) return Warn_And_Fail(site, warning);
    }
    if (!Look_Up_PY_Unit_Weight(site)) return Warn_And_Fail(site, warning);
    p.eps50 = fn_Epsilon50_at_Depth_X(site.xv);
    if (PY_Lookup_Failed()) return Warn_And_Fail(site, warning);
    if (with_k) Look_Up_Layer_k(site, p, true);
    p.slope_factor_before = previous.F;
    previous.F = Stiff_Clay_Slope_Factor(site.direction, site.net_slope, previous.F, 0.70710678119, with_k);
    return true;
}

// At least one cycle: fewer (or a negative count) would turn the logarithmic
// stretch of the deflections negative. The count is kept so for the rest of
// the run, as every later criterion has always read it.
void At_Least_One_Cycle() {
    Pile_Case_Scalars& S = pile_case_scalars;
    if (!(S.CyclesOfLoading >= 1.0)) S.CyclesOfLoading = 1.0;
}

}  // namespace

bool Look_Up_Stiff_Clay_No_Free_Water(PY_Site& site, PY_Parameters& p) {
    return Look_Up_Stiff_Clay_Above_Water(site, p, false);
}

bool Look_Up_Stiff_Clay_No_Free_Water_k(PY_Site& site, PY_Parameters& p) {
    return Look_Up_Stiff_Clay_Above_Water(site, p, true);
}

bool Stiff_Clay_No_Free_Water_Layer_Usable(int layer) {
    At_Least_One_Cycle();
    return Clay_Slope_Angle_Usable(layer);
}

bool Stiff_Clay_No_Free_Water_k_Layer_Usable(int layer) {
    At_Least_One_Cycle();
    if (!Clay_Slope_Angle_Usable(layer)) return false;
    const double k_top = soil_property_profiles.SoilKTop(layer);
    if (k_top < 0.0) {
        Name_Modulus_Line(layer, Is_Not_Negative);
        Report_Meaningless_Soil_Property(layer, Layer_Criterion_Name(layer), "subgrade modulus k", k_top,
                                         soil_layers.XLayerTop(layer));
        return false;
    }
    return true;
}

bool Look_Up_Cemented_Silt(PY_Site& site, PY_Parameters& p) {
    if (!Look_Up_PY_Width(site)) return false;
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Unit_Weight(site)) return false;
    if (!Look_Up_PY_Strength(site, p)) return false;
    p.phi = fn_Phi_at_Depth_X(site.xv);
    if (PY_Lookup_Failed()) return false;
    p.J = soft_clay_constants.J_SoftClay;
    Look_Up_Layer_k(site, p, false);
    return true;
}

}  // namespace korva
