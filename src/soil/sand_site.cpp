/*
 * Reads the wedge depth and movement direction off a site, rejects unusable widths and unit
 * weights, and writes printed points scaled by ym and pm.
 */
#include "soil/sand_site.h"

namespace korva {

double Sand_Equivalent_Depth(const PY_Site& s) {
    double H;
    if (s.layer == 1) {
        H = s.xv - s.layer1_top;
    } else {
        // With an equivalent top of 5, a layer top at 8 and xv at 10, H is 7.
        H = s.stop_layers_above == 0 && s.equivalent_top != kNoEquivalentDepth ? s.equivalent_top + s.xv - s.layer_top
                                                                               : s.z0;
    }
    if (s.layer1_bottom < -1e-8 || s.layer2_bottom < -1e-8) H = s.xv - s.layer1_top;
    return H;
}

double Sand_Direction(const PY_Site& s) { return s.want == PY_Want::Modulus || s.num_sides == 2 ? s.direction : 0.0; }

bool Liquefied_Site_Usable(const PY_Site& s, PY_Status& status) {
    // The negated test also rejects a not-a-number width.
    if (!(s.b > 0.0)) return Fail_PY_Check(status, PY_Error::Pile_Width, s.b);
    if (s.gamma < 0.0) return Fail_PY_Check(status, PY_Error::Unit_Weight, s.gamma);
    return true;
}

void Set_PY_Point(PY_Curve& curve, const PY_Site& s, int j, double y, double p) {
    curve.y(j) = s.ym * y;
    curve.p(j) = s.pm * p;
    curve.num_points = j;
}

}  // namespace korva
