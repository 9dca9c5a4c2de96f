#pragma once
// The lookup steps of the p-y criteria (dispatch layer), one a line: each
// fills the site's width, unit weight and multipliers and the criterion's
// parameters in the criterion's own order, and returns false once a lookup
// has set the run's error word.
#include "soil/py_site.h"

namespace korva {

// Steps the lookup steps share, each false once the error word is set.
// The pile width at the site's depth along the pile (site.b).
bool Look_Up_PY_Width(PY_Site& site);
// The average effective unit weight down to the site's depth (site.gamma).
bool Look_Up_PY_Unit_Weight(PY_Site& site);
// The p- and y-multipliers at the site's depth (site.pm, site.ym); the
// y-multiplier is not looked up once the p-multiplier has failed.
bool Look_Up_PY_Multipliers(PY_Site& site);
// The undrained strength at the site's depth in the site's layer, and
// whether it lay on a layer interface (parameters.c, c_at_interface).
bool Look_Up_PY_Strength(const PY_Site& site, PY_Parameters& parameters);

bool Look_Up_Soft_Clay(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Soft_Clay_J(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Weak_Rock(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Vuggy_Limestone(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Massive_Rock(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_Elastic_Subgrade(PY_Site& site, PY_Parameters& parameters);
bool Look_Up_User_Input(PY_Site& site, PY_Parameters& parameters);
// The layer check of weak rock: a loading without cycles becomes one cycle.
bool Weak_Rock_Cycles_Of_Loading(int layer);

}  // namespace korva
