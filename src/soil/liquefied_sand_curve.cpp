// Liquefied sand p-y curves after Rollins et al. (2005): the dilative power
// law p = Pd A (B y)^C of fully liquefied sand, capped, computed in metres,
// millimetres and kN and converted to the run's units at the end.
#include "soil/liquefied_sand_curve.h"

#include <cmath>

namespace korva {

namespace {

// Used when the law stays under its cap, with point j at index j - 1. Points 16 and 17 are 150 mm
// and 1.05 times that, where the law holds p constant.
const double kDeflectionsSI[17] = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                   0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
// Inches at a spacing of their own, not the metre table converted: apart from the 0, only the last
// two entries are the same deflections, 150 and 157.5 mm.
const double kDeflectionsUS[17] = {0.0,
                                   0.125,
                                   0.25,
                                   0.375,
                                   0.5,
                                   1.0,
                                   1.5,
                                   2.0,
                                   2.5,
                                   3.0,
                                   3.5,
                                   4.0,
                                   4.5,
                                   5.0,
                                   5.5,
                                   5.905511811023622,
                                   6.200787401574804};

}  // namespace

Liquefied_Sand_Curve Build_Liquefied_Sand_Curve(const Liquefied_Sand_Input& in) {
    Liquefied_Sand_Curve c;
    c.us = in.us;
    c.b_m = Length_In_Metres(in.b, in.us);
    c.zn = Liquefied_Normalised_Depth_m(in.z, in.gamma, in.below_first_layer, in.us);
    c.law = Liquefied_Sand_Law_At(c.zn, c.b_m);
    c.mm_per_length = in.us ? 25.4 : 1000.0;
    c.force_factor = in.us ? kLiquefiedLbPerInPerKNPerM : 1.0;
    // Back in the run's length unit: an uncapped law gives 150 mm, so 0.15 m or 5.9055 in, the
    // 16th fixed deflection.
    c.Yu = c.law.Yu_mm / c.mm_per_length;
    c.Pcap = Liquefied_Sand_Ultimate_kN(c.law) * c.force_factor;
    return c;
}

double Liquefied_Sand_p(const Liquefied_Sand_Curve& c, double y) {
    return Liquefied_Sand_p_kN(c.law, y * c.mm_per_length) * c.force_factor;
}

void Liquefied_Sand_Point(const Liquefied_Sand_Curve& c, int j, double& y, double& p) {
    // j must be 1 to 17. Point 1 is y = 0 and point 16 is Yu itself: with Yu = 0.06 m the steps
    // are 0.004 m and point 17 is 0.063 m.
    if (c.law.capped)
        y = j <= 16 ? (j - 1) * c.Yu / 15.0 : 1.05 * c.Yu;
    else
        y = c.us ? kDeflectionsUS[j - 1] : kDeflectionsSI[j - 1];
    p = Liquefied_Sand_p(c, y);
}

double Liquefied_Sand_Modulus(const Liquefied_Sand_Curve& c, double yr, double pm, double ym) {
    const double y = yr / ym;
    if (y == 0.0) return c.Yu > 0.0 ? pm * c.Pcap / (ym * c.Yu) : 0.0;
    // The curve is read at yr / ym, but the secant divides by ym y, which is yr again.
    return pm * Liquefied_Sand_p(c, y) / (ym * y);
}

}  // namespace korva
