#include "soil/py_curve.h"

#include "soil/py_kept_curve.h"
#include "soil/soil.h"

namespace korva {

bool py_curve(std::string_view criterion, const PY_Parameters& parameters, const PY_Site& site, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    const PY_Criterion_Row* row = PY_Criterion_Named(criterion);
    if (row == nullptr || row->curve == nullptr) return false;
    PY_Site points_site = site;
    points_site.want = PY_Want::Points;
    // A fresh memo: the curve depends on nothing but the site and the parameters.
    PY_Kept_Curve kept{};
    row->curve(points_site, parameters, kept, curve);
    return true;
}

}  // namespace korva
