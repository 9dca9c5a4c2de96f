/*
 * Runs the pile and soil lookups for one p-y site and stores their results. Lookup failures are
 * read from the run's error word, so each step tests it before going on.
 */
#include "soil/py_look_ups.h"

#include "records/pile_records.h"
#include "records/run_records.h"
#include "records/soil_records.h"
#include "soil/soil_lookups.h"

namespace korva {

namespace {

// The word is shared by the whole run, so an error set before a step also makes that step return
// false.
bool Lookup_Failed() { return run_state.i_ErrorNumber > 0; }

}  // namespace

bool Look_Up_PY_Width(PY_Site& site) {
    Look_Up_Pile_Properties_at_Depth_X(site.x);
    if (Lookup_Failed()) return false;
    site.b = pile_case_scalars.WidthAtDepth;
    return true;
}

bool Look_Up_PY_Unit_Weight(PY_Site& site) {
    site.gamma = fn_Gamma_Avg_at_Depth_X(site.xv);
    return !Lookup_Failed();
}

bool Look_Up_PY_Multipliers(PY_Site& site) {
    site.pm = fn_PMult_at_Depth_X(site.xv);
    if (Lookup_Failed()) return false;
    site.ym = fn_y_Multiplier_at_Depth(site.xv);
    return !Lookup_Failed();
}

bool Look_Up_PY_Strength(const PY_Site& site, PY_Parameters& parameters) {
    parameters.c = fn_Cu_at_Depth_X(site.xv, site.layer);
    if (Lookup_Failed()) return false;
    parameters.c_at_interface = strength_lookup_state.b_AtNode;
    return true;
}

}  // namespace korva
