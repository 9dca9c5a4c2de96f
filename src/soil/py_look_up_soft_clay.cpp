// The lookups of the two soft clay criteria, in the order the criteria have
// always made them: width, strength, unit weight, (J,) multipliers, strain.
#include "records/soil_records.h"
#include "soil/py_look_ups.h"
#include "soil/soil_lookups.h"

namespace korva {

namespace {

bool Look_Up_Matlock_Clay(PY_Site& site, PY_Parameters& parameters, bool own_J) {
    if (!Look_Up_PY_Width(site)) return false;
    if (!Look_Up_PY_Strength(site, parameters)) return false;
    if (!Look_Up_PY_Unit_Weight(site)) return false;
    // J below the data is 0 (which the criterion refuses), never an error.
    parameters.J = own_J ? fn_J_at_Depth_X(site.xv) : soft_clay_constants.J_SoftClay;
    if (!Look_Up_PY_Multipliers(site)) return false;
    // The strain never fails; the criterion with J used to look it up after
    // its checks, which changes nothing since a failed check ends the run.
    parameters.eps50 = fn_Epsilon50_at_Depth_X(site.xv);
    return true;
}

}  // namespace

bool Look_Up_Soft_Clay(PY_Site& site, PY_Parameters& parameters) {
    return Look_Up_Matlock_Clay(site, parameters, false);
}

bool Look_Up_Soft_Clay_J(PY_Site& site, PY_Parameters& parameters) {
    return Look_Up_Matlock_Clay(site, parameters, true);
}

}  // namespace korva
