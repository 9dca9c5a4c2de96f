/*
 * Adds the layer, depth and diameter lines to a curve's heading, converting values to the units
 * shown beside them; nothing is written to the report here. In US runs a depth of 120 inches is
 * stored as 10 feet, and in other runs a diameter of 0.6 m is stored as 600 mm.
 */
#include "soil/py_rock_common.h"

#include "common/fortran_format.h"
#include "soil/py_heading.h"

namespace korva {

void Add_PY_Depth_Lines(PY_Heading& h, const PY_Site& site, int layer_width) {
    const bool us = PY_US_Units(site);
    // Multiplied by 1/12 where the massive rock heading divides by 12: the
    // two may differ in the last bit.
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const PY_Unit depth_unit = us ? PY_Unit::Long_Length : PY_Unit::Length;
    Add_PY_Field(h, "Soil Layer Number", site.layer, PY_Form::I, layer_width, 0);
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(site.layer) + " below pile head", site.layer_top * scale, 3,
                 PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below pile head", site.xv * scale, 3, depth_unit);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", site.z0 * scale, 3, depth_unit);
}

void Add_PY_Pile_Diameter(PY_Heading& h, const PY_Site& site) {
    if (PY_US_Units(site))
        Add_PY_Value(h, "Pile diameter", site.b, 3, PY_Unit::Length);
    else
        Add_PY_Value(h, "Pile diameter", site.b * 1000.0, 3, PY_Unit::Short_Length);
}

}  // namespace korva
