#pragma once
// What the sand criteria read off a curve's site besides its values (the
// equivalent depth of the wedge, the direction of movement), and the steps
// of their answers they share.
#include "soil/py_site.h"

namespace korva {

// The equivalent depth H of the wedge resistance and of the coefficient
// lookup: the depth into the first layer; below it the layer's equivalent
// depth plus the depth into the layer, or the depth below the ground under a
// layer of rock (or before the layering correction has run); the depth into
// the first layer again when the first or second layer ends above the pile
// head.
double Sand_Equivalent_Depth(const PY_Site& s);

// The signed deflection that picks the sloping-ground factors: the site's
// direction in the solver passes and on the two sides of a printed curve; a
// printed curve of one side has none (0).
double Sand_Direction(const PY_Site& s);

// The checks of the two liquefied sands: the width (not positive), then the
// unit weight (negative).
bool Liquefied_Site_Usable(const PY_Site& s, PY_Status& status);

// The j-th printed point of the curve, (ym y, pm p) of the point (y, p) on
// the curve; the curve then holds j points.
void Set_PY_Point(PY_Curve& curve, const PY_Site& s, int j, double y, double p);

}  // namespace korva
