#pragma once
// A p-y curve by itself, outside a run: the points a criterion gives at a
// site from its parameters, the very points the engine prints for the same
// site (what a live preview of a curve needs).
#include <string_view>

#include "soil/py_site.h"

namespace korva {

// The printed points (ym y, pm p) of `criterion` (its 8-character name) at
// `site` from `parameters`, with the criterion's status. False when the
// criterion has no pure curve builder yet; `curve` is then left empty.
bool py_curve(std::string_view criterion, const PY_Parameters& parameters, const PY_Site& site, PY_Curve& curve);

}  // namespace korva
