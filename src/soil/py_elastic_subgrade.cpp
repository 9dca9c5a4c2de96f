// Elastic subgrade: a straight p-y line, p = pm k b y, with k linear in depth
// through the layer.
#include "soil/py_elastic_subgrade.h"

#include <cmath>

#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_rock_common.h"

namespace korva {

double Elastic_Subgrade_Modulus_At(double xv, double x_top, double k_top, double x_bottom, double k_bottom) {
    const double thickness = x_bottom - x_top;
    if (thickness == 0.0) return k_top;
    return k_top + (xv - x_top) * (k_bottom - k_top) / thickness;
}

double Elastic_Subgrade_Printed_Deflection(double b, int j) { return (j - 1) * 0.0125 * b; }

PY_Error Check_Elastic_Subgrade(double k, double ym, PY_Status& status) {
    if (k < 0.0 || std::isnan(k)) return Fail_PY_Curve(status, PY_Error::Elastic_Subgrade_Modulus, k);
    if (!(ym > 0.0)) return Fail_PY_Curve(status, PY_Error::Y_Multiplier, ym);
    return PY_Error::None;
}

namespace {

void Add_Elastic_Subgrade_Heading(PY_Heading& h, const PY_Site& site, double k) {
    h.title = "p-y Curve for Elastic Subgrade";
    Add_PY_Depth_Lines(h, site, 10);
    // The diameter in the length unit in every run, millimetres never.
    Add_PY_Value(h, "Pile diameter", site.b, 3, PY_Unit::Length);
    Add_PY_Value(h, "Elastic subgrade modulus", k, 3, PY_Unit::Subgrade_Modulus);
    Add_PY_Multipliers(h, site, 5);
    Set_PY_Plot_Labels(h, site, "elastic subgrade", "elastic subgrade", kPYPlotLabelsSpacedInches);
}

}  // namespace

void PY_Elastic_Subgrade(const PY_Site& site, const PY_Parameters& p, PY_Kept_Curve& /*kept*/, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    const double k = Elastic_Subgrade_Modulus_At(site.xv, p.top_point_depth, p.k_top, p.bottom_point_depth, p.k_bottom);
    if (Check_Elastic_Subgrade(k, site.ym, curve.status) != PY_Error::None) return;
    // The slope of the line carries the p-multiplier.
    const double K = site.pm * k * site.b;
    if (Give_PY_Modulus(site, curve, [&] { return K / site.ym; })) return;
    Set_PY_Points(
        curve, 1.0, site.ym, [&site](int j) { return Elastic_Subgrade_Printed_Deflection(site.b, j); },
        [K](double y) { return K * y; });
    if (site.want == PY_Want::Block) Add_Elastic_Subgrade_Heading(curve.heading, site, k);
}

}  // namespace korva
