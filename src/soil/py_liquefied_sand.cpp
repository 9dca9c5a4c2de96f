// Liquefied sand p-y curves after Rollins et al. (2005) at a site: the
// checks of the values, the curve (liquefied_sand_curve.cpp), its modulus or
// its points, and the heading of its printed block.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "soil/liquefied_sand_curve.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/sand_site.h"

namespace korva {

namespace {

// Turns one site in liquefied sand into either a single modulus or a 17-point curve.
// PY_Liquefied_Sand resets the result, stops if the site check refuses, and builds the curve
// values once from the site. The modulus, the points and the heading all read those same values,
// so the printed constants are the ones the curve used. The heading is written last, and only when
// a printed block is wanted.
void Liquefied_Sand_Heading(const PY_Site& s, const Liquefied_Sand_Curve& c, PY_Heading& h) {
    const bool us = PY_US_Units(s);
    h.title = "p-y Curve Computed Using Liquefied Sand Criteria";
    h.line7 = "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ";
    h.line8_tail = us ? "y(in), p(lb/in), for liquefied sand" : "y(m),  p(kN/m),  for liquefied sand";
    // Two blank lines under the title.
    Add_PY_Text(h, "");
    // US depths are held in inches and printed in feet, so 120 becomes 10; SI depths pass
    // unchanged.
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const PY_Unit depth_unit = us ? PY_Unit::Long_Length : PY_Unit::Length;
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head", s.layer_top * scale, 3,
                 PY_Unit::Long_Length);
    // z0 counts from the ground surface, so the ground's own depth is added to measure from the
    // pile head.
    Add_PY_Value(h, "Depth of p-y curve below pile head", (s.ground_surface + s.z0) * scale, 3, depth_unit);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", s.z0 * scale, 3, depth_unit);
    if (s.layer != 1) Add_PY_Value(h, "Normalized depth below ground surface in meters*", c.zn, 3, "m");
    if (us)
        Add_PY_Value(h, "Pile diameter", s.b, 3, PY_Unit::Length);
    else
        Add_PY_Value(h, "Pile diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
    Add_PY_Value(h, "Pile diameter in meters", c.b_m, 3, "m");
    // 1728 is 12 cubed, from per cubic inch to per cubic foot: 0.035 prints as 60.48. The SI value
    // borrows the subgrade modulus unit, which is also force per length cubed.
    if (us)
        Add_PY_Value(h, "Average effective unit weight", s.gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    else
        Add_PY_Value(h, "Average effective unit weight", s.gamma, 5, PY_Unit::Subgrade_Modulus);
    Add_PY_Value(h, "A", c.law.A, 5);
    Add_PY_Value(h, "B", c.law.B, 5);
    Add_PY_Value(h, "C", c.law.C, 5);
    Add_PY_Value(h, "Pd", c.law.Pd, 5);
    Add_PY_Value(h, "Upper limit on P", c.Pcap, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Yu", c.Yu, 5, PY_Unit::Length);
    Add_PY_Multipliers(h, s, 5);
    Add_PY_Text(h, "");
    // Explains the asterisk on the normalized depth above; both lines must keep the same layer
    // condition.
    if (s.layer != 1) {
        Add_PY_Text(h, "The depth of the p-y curve was equated to the initial vertical stress divided ");
        Add_PY_Text(h, "by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    // Exactly 6.0 prints no note, and the note changes no value.
    if (c.zn > 6.0) {
        Add_PY_Text(h, "NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Add_PY_Text(h, "6.0 meters recommended by Rollins, et al. (2005)");
    }
    Add_PY_Table(h);
    Add_PY_Text(h, "");
}

}  // namespace

void PY_Liquefied_Sand(const PY_Site& s, const PY_Parameters&, PY_Kept_Curve&, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    if (!Liquefied_Site_Usable(s, curve.status)) return;
    Liquefied_Sand_Input in;
    in.z = s.z0;
    in.gamma = s.gamma;
    in.b = s.b;
    in.below_first_layer = s.layer != 1;
    in.us = PY_US_Units(s);
    const Liquefied_Sand_Curve c = Build_Liquefied_Sand_Curve(in);
    // The modulus goes by the size of the deflection, so both directions give the same value.
    if (Give_PY_Modulus(s, curve, [&] { return Liquefied_Sand_Modulus(c, std::fabs(s.y), s.pm, s.ym); })) return;
    for (int j = 1; j <= 17; ++j) {
        double y = 0.0, p = 0.0;
        Liquefied_Sand_Point(c, j, y, p);
        Set_PY_Point(curve, s, j, y, p);
    }
    if (s.want == PY_Want::Block) Liquefied_Sand_Heading(s, c, curve.heading);
}

}  // namespace korva
