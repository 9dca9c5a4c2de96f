#pragma once
// Steps the rock, elastic subgrade and user-input criteria share in building
// a curve: the failure of a check, the seventeen printed points and the first
// lines of the printed heading. Pure: they read the site only.
#include "soil/py_site.h"

namespace korva {

// The layer number (an integer field of layer_width) and the depths of the
// curve: the layer's top, the curve below the pile head and below the ground,
// each in feet (times 1/12) in US runs.
void Add_PY_Depth_Lines(PY_Heading& h, const PY_Site& site, int layer_width);

// The pile diameter: inches in US runs, millimetres (b times 1000) otherwise.
void Add_PY_Pile_Diameter(PY_Heading& h, const PY_Site& site);

}  // namespace korva
