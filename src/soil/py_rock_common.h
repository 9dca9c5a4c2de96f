#pragma once
// Steps the rock, elastic subgrade and user-input criteria share in building
// a curve: the failure of a check, the seventeen printed points and the first
// lines of the printed heading. Pure: they read the site only.
#include "soil/py_site.h"

namespace korva {

// Ends the curve with `error` about `value`; returns the error.
PY_Error Fail_PY_Curve(PY_Status& status, PY_Error error, double value);

// The seventeen printed points (ym y_j, pm p(y_j)), j = 1 to 17, of the
// deflections y_of(j) and resistances p_of(y).
template <class Deflection, class Resistance>
void Set_PY_Points(PY_Curve& curve, double pm, double ym, Deflection y_of, Resistance p_of) {
    curve.num_points = 17;
    for (int j = 1; j <= 17; ++j) {
        const double y = y_of(j);
        curve.y(j) = ym * y;
        curve.p(j) = pm * p_of(y);
    }
}

// The layer number (an integer field of layer_width) and the depths of the
// curve: the layer's top, the curve below the pile head and below the ground,
// each in feet (times 1/12) in US runs.
void Add_PY_Depth_Lines(PY_Heading& h, const PY_Site& site, int layer_width);

// The pile diameter: inches in US runs, millimetres (b times 1000) otherwise.
void Add_PY_Pile_Diameter(PY_Heading& h, const PY_Site& site);

}  // namespace korva
