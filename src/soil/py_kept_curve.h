#pragma once
// What a criterion keeps of the last curve it built at one node and side,
// so that the passes of a load case build each curve once. The dispatch
// keeps one per node and side and hands it to the criterion with the site;
// the answer never depends on what it held. One member a criterion.
#include "soil/py_site.h"
#include "soil/soft_clay_curve.h"

namespace korva {

struct PY_Kept_Curve {
    Kept_Soft_Clay_Curve soft_clay;
};

}  // namespace korva
