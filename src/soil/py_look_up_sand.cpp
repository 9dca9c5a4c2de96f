// The lookups of the sand criteria, each in the order its criterion has
// always made them (the first lookup that fails decides the run's error).
#include "output/warnings.h"
#include "records/pile_records.h"
#include "soil/hybrid_liquefied_sand_curve.h"
#include "soil/py_look_ups.h"
#include "soil/sand_lookups.h"
#include "soil/soil_lookups.h"

namespace korva {

static_assert(kHybridCurveTooDeepWarning == kWarningHybridCurveTooDeep);

namespace {

void Look_Up_Layer_k(const PY_Site& site, PY_Parameters& parameters) {
    const Sand_Layer_k k = Look_Up_Sand_Layer_k(site.layer, site.xv);
    parameters.k = k.k;
    parameters.k_defaulted = k.defaulted;
}

// What both sands look up after the width: unit weight, friction angle,
// multipliers and the layer's k.
bool Look_Up_Sand_After_Width(PY_Site& site, PY_Parameters& parameters) {
    if (!Look_Up_PY_Unit_Weight(site)) return false;
    parameters.phi = fn_Phi_at_Depth_X(site.xv);
    if (PY_Lookup_Failed()) return false;
    if (!Look_Up_PY_Multipliers(site)) return false;
    Look_Up_Layer_k(site, parameters);
    return true;
}

}  // namespace

bool Look_Up_Sand_Reese(PY_Site& site, PY_Parameters& parameters) {
    // The width is not tested here: a failed pile lookup is noticed after
    // the unit weight's.
    Look_Up_Pile_Properties_at_Depth_X(site.x);
    site.b = pile_case_scalars.WidthAtDepth;
    return Look_Up_Sand_After_Width(site, parameters);
}

bool Look_Up_API_Sand(PY_Site& site, PY_Parameters& parameters) {
    return Look_Up_PY_Width(site) && Look_Up_Sand_After_Width(site, parameters);
}

bool Look_Up_Liquefied_Sand(PY_Site& site, PY_Parameters&) {
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Width(site)) return false;
    return Look_Up_PY_Unit_Weight(site);
}

bool Look_Up_Hybrid_Liquefied_Sand(PY_Site& site, PY_Parameters& parameters) {
    if (!Look_Up_PY_Multipliers(site)) return false;
    if (!Look_Up_PY_Width(site)) return false;
    if (!Look_Up_PY_Unit_Weight(site)) return false;
    parameters.eps50 = fn_Epsilon50_at_Depth_X(site.xv);
    if (PY_Lookup_Failed()) return false;
    const Residual_Strength r = Hybrid_Residual_Strength(site.layer, site.xv);
    parameters.residual_strength = r.S;
    parameters.blow_count = r.N;
    parameters.residual_from_blow_count = r.from_blow_count;
    return true;
}

bool Liquefied_Sand_Loading_Cycles(int) {
    // The liquefied sand criterion has always counted at least one cycle of
    // loading for the rest of the run.
    if (pile_case_scalars.CyclesOfLoading <= 0.0) pile_case_scalars.CyclesOfLoading = 1.0;
    return true;
}

}  // namespace korva
