#pragma once
// The lookup steps of the p-y criteria (dispatch layer), one a line: each
// fills the site's width, unit weight and multipliers and the criterion's
// parameters in the criterion's own order, and returns false once a lookup
// has set the run's error word.
#include "records/pile_records.h"
#include "records/run_records.h"
#include "records/soil_records.h"
#include "soil/py_site.h"
#include "soil/soil_lookups.h"

namespace korva {

// Steps the lookup steps share, each false once the error word is set.
// Inline: they run for every node in every pass.
inline bool PY_Lookup_Failed() { return run_state.i_ErrorNumber > 0; }

// The pile width at the site's depth along the pile (site.b).
inline bool Look_Up_PY_Width(PY_Site& site) {
    Look_Up_Pile_Properties_at_Depth_X(site.x);
    if (PY_Lookup_Failed()) return false;
    site.b = pile_case_scalars.WidthAtDepth;
    return true;
}

// The average effective unit weight down to the site's depth (site.gamma).
inline bool Look_Up_PY_Unit_Weight(PY_Site& site) {
    site.gamma = fn_Gamma_Avg_at_Depth_X(site.xv);
    return !PY_Lookup_Failed();
}

// The p- and y-multipliers at the site's depth (site.pm, site.ym); the
// y-multiplier is not looked up once the p-multiplier has failed.
inline bool Look_Up_PY_Multipliers(PY_Site& site) {
    site.pm = fn_PMult_at_Depth_X(site.xv);
    if (PY_Lookup_Failed()) return false;
    site.ym = fn_y_Multiplier_at_Depth(site.xv);
    return !PY_Lookup_Failed();
}

// The undrained strength at the site's depth in the site's layer, and
// whether it lay on a layer interface (parameters.c, c_at_interface).
inline bool Look_Up_PY_Strength(const PY_Site& site, PY_Parameters& parameters) {
    parameters.c = fn_Cu_at_Depth_X(site.xv, site.layer);
    if (PY_Lookup_Failed()) return false;
    parameters.c_at_interface = strength_lookup_state.b_AtNode;
    return true;
}

bool Look_Up_Soft_Clay(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Soft_Clay_J(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Stiff_Clay_Free_Water(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Stiff_Clay_No_Free_Water(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Stiff_Clay_No_Free_Water_k(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Cemented_Silt(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Loess(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Piedmont_Residual(PY_Site& site, PY_Parameters& parameters);

// Layer checks before a layer's first curve (false once one has reported an
// error), one a line. Stiff clay without free water (both forms) also takes
// a count of load cycles below one as one, for the rest of the run.
bool Stiff_Clay_No_Free_Water_Layer_Usable(int layer);
bool Stiff_Clay_No_Free_Water_k_Layer_Usable(int layer);
bool Loess_Layer_Usable(int layer);
bool Look_Up_Sand_Reese(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_API_Sand(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Liquefied_Sand(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Hybrid_Liquefied_Sand(PY_Site& site, PY_Parameters& parameters);
// Layer checks (PY_Layer_Check), one a line.
bool Liquefied_Sand_Loading_Cycles(int layer);  // at least one cycle of loading from the first liquefied-sand layer on
bool Look_Up_Weak_Rock(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Vuggy_Limestone(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Massive_Rock(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Elastic_Subgrade(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_User_Input(PY_Site& site, PY_Parameters& parameters);
// The layer check of weak rock: a loading without cycles becomes one cycle.
bool Weak_Rock_Cycles_Of_Loading(int layer);

}  // namespace korva
