// Vuggy limestone (strong rock) p-y curves after Reese and Nyman (1978): a
// stiff straight line of slope 2000 su up to 0.8 b su, a flatter one of slope
// 100 su up to b su, then the brittle residual 0.5 gamma' b z. The shear
// strength su is half the uniaxial compressive strength. The curve ignores
// soil movement: the deflection is always the pile's own.
#include "soil/py_vuggy_limestone.h"

#include <cmath>

#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_rock_common.h"

namespace korva {

Vuggy_Limestone_Curve Vuggy_Limestone_Curve_For(double qu, double b, double gamma, double z) {
    Vuggy_Limestone_Curve k;
    k.su = qu / 2.0;
    k.b = b;
    k.gamma = gamma;
    k.z = z;
    k.yA = 0.0004 * b;
    k.pA = 0.8 * b * k.su;
    k.yB = (b * k.su - k.pA) / (100.0 * k.su) + k.yA;
    return k;
}

double Vuggy_Limestone_p(const Vuggy_Limestone_Curve& k, double y) {
    if (y < k.yA) return 2000.0 * k.su * y;
    if (y <= k.yB) return 100.0 * k.su * (y - k.yA) + k.pA;
    return 0.5 * k.gamma * k.b * k.z;
}

double Vuggy_Limestone_Printed_Deflection(const Vuggy_Limestone_Curve& k, int j) {
    if (j <= 1) return 0.0;
    if (j >= 17) return k.yB;
    const double t = (k.yB - k.yA) / 15.0;
    return k.yA + (j - 2) * t;
}

double Vuggy_Limestone_Secant_Modulus(const Vuggy_Limestone_Curve& k, double y, double pm, double ym) {
    if (y < 1e-14) return 2000.0 * k.su / ym;
    return Vuggy_Limestone_p(k, y) / y * pm / ym;
}

PY_Error Check_Vuggy_Limestone(const PY_Site& site, const PY_Parameters& p, PY_Status& status) {
    const double qu = p.c;
    const double su = qu / 2.0;
    if (site.xv > site.layer_top) {
        const bool outside = (PY_US_Units(site) && (su < 500.0 || su > 2500.0)) ||
                             (PY_SI_Units(site) && (su < 3447.38 || su > 17236.89));
        if (outside) Add_PY_Warning(status, -308);
    }
    if (!(qu > 0.0)) return Fail_PY_Curve(status, PY_Error::Vuggy_Limestone_Strength, qu);
    if (!(site.b > 0.0)) return Fail_PY_Curve(status, PY_Error::Pile_Width, site.b);
    // Not-a-number passes, as it always has.
    if (site.gamma < 0.0) return Fail_PY_Curve(status, PY_Error::Unit_Weight, site.gamma);
    return PY_Error::None;
}

namespace {

void Add_Vuggy_Limestone_Heading(PY_Heading& h, const PY_Site& site, const Vuggy_Limestone_Curve& k) {
    h.title = "p-y Curve for Vuggy Limestone (Strong Rock) Criteria";
    Add_PY_Depth_Lines(h, site, 12);
    Add_PY_Pile_Diameter(h, site);
    Add_PY_Value(h, "Uniaxial compressive strength", 2.0 * k.su, 3, PY_Unit::Stress);
    Add_PY_Multipliers(h, site, 5);
    Set_PY_Plot_Labels(h, site, "Vuggy limestone", "vuggy limestone rock");
}

}  // namespace

void PY_Vuggy_Limestone(const PY_Site& site, const PY_Parameters& p, PY_Kept_Curve& /*kept*/, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    if (Check_Vuggy_Limestone(site, p, curve.status) != PY_Error::None) return;
    const Vuggy_Limestone_Curve k = Vuggy_Limestone_Curve_For(p.c, site.b, site.gamma, site.z0);
    if (Give_PY_Modulus(site, curve, [&] {
            return Vuggy_Limestone_Secant_Modulus(k, std::fabs(site.y_pile) / site.ym, site.pm, site.ym);
        }))
        return;
    Set_PY_Points(
        curve, site.pm, site.ym, [&k](int j) { return Vuggy_Limestone_Printed_Deflection(k, j); },
        [&k](double y) { return Vuggy_Limestone_p(k, y); });
    if (site.want == PY_Want::Block) Add_Vuggy_Limestone_Heading(curve.heading, site, k);
}

}  // namespace korva
