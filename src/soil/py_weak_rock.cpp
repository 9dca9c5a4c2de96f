// Weak rock p-y curves after Reese (1997): a straight initial line of slope
// Kir = kir Eir, then p = (pur / 2) (y / yrm)^0.25 up to pur at 16 yrm. The
// ultimate resistance grows with the depth below the top of the rock and is
// reduced for rock quality by alpha_r = 1 - 2 RQD / 300.
#include "soil/py_weak_rock.h"

#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_rock_common.h"

namespace korva {

Weak_Rock_Curve Weak_Rock_Curve_For(double qu, double RQD, double Eir, double krm, double xr, double b) {
    Weak_Rock_Curve k;
    k.alpha_r = 1.0 - 0.006666666667 * RQD;
    if (xr <= 3.0 * b) {
        k.kir = 100.0 + 400.0 * xr / (3.0 * b);
        k.pur = k.alpha_r * qu * b * (1.0 + 1.4 * xr / b);
    } else {
        k.kir = 500.0;
        k.pur = 5.2 * k.alpha_r * qu * b;
    }
    k.Kir = k.kir * Eir;
    k.yrm = krm * b;
    if (k.yrm > 0.0) k.yA = korva::pow(k.pur / (2.0 * korva::pow(k.yrm, 0.25) * k.Kir), 1.333);
    return k;
}

double Weak_Rock_p(const Weak_Rock_Curve& k, double y) {
    if (y < k.yA) return k.Kir * y;
    return std::min(0.5 * k.pur * korva::pow(y / k.yrm, 0.25), k.pur);
}

double Weak_Rock_Printed_Deflection(const Weak_Rock_Curve& k, int j) {
    static const double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const double y_ult = 16.0 * k.yrm;
    if (j <= 1) return 0.0;
    if (j == 2) return k.yA;
    if (j <= 15) return k.yA + kFractions[j - 3] * (y_ult - k.yA);
    if (j == 16) return y_ult;
    return 20.0 * k.yrm;
}

double Weak_Rock_Secant_Modulus(const Weak_Rock_Curve& k, double y, double pm, double ym) {
    if (y < k.yA) return pm * k.Kir / ym;
    if (y > 0.0) return pm * Weak_Rock_p(k, y) / y / ym;
    return 0.0;
}

PY_Error Check_Weak_Rock_Strength(const PY_Site& site, const PY_Parameters& p, PY_Status& status) {
    const double qu = p.c;
    const bool at_interface = p.c_at_interface;
    if (!at_interface) {
        if (PY_US_Units(site)) {
            if (qu < 100.0) Add_PY_Warning(status, -3071);
            if (qu > 500.0) Add_PY_Warning(status, -3072);
        } else if (PY_SI_Units(site)) {
            if (qu < 689.5) Add_PY_Warning(status, -3073);
            if (qu > 3447.5) Add_PY_Warning(status, -3074);
        }
    }
    // A zero strength is accepted on the layer's top interface (a weathered
    // surface); a negative one never is, as it would give a negative
    // resistance and a deflection yA that cannot be formed.
    if ((!at_interface && qu <= 0.0) || qu < 0.0 || std::isnan(qu))
        return Fail_PY_Curve(status, PY_Error::Weak_Rock_Strength, qu);
    return PY_Error::None;
}

PY_Error Check_Weak_Rock_Strength_Below_Top(const PY_Site& site, const PY_Parameters& p, PY_Status& status) {
    if (site.point != site.first_point && p.c < 1e-10)
        return Fail_PY_Curve(status, PY_Error::Weak_Rock_Strength_Below_Top, p.c);
    return PY_Error::None;
}

PY_Error Check_Weak_Rock_Krm_And_Modulus(const PY_Parameters& p, PY_Status& status) {
    if (p.krm <= 0.0 || p.krm > 0.01 || std::isnan(p.krm)) return Fail_PY_Curve(status, PY_Error::Weak_Rock_Krm, p.krm);
    if (p.krm < 5e-5) Add_PY_Warning(status, -316);
    if (p.krm > 5e-4) Add_PY_Warning(status, -317);
    // The report shows a zero modulus as "default", but no default exists
    // for the rock modulus: zero would leave the layer without stiffness.
    if (!(p.Eir > 0.0)) return Fail_PY_Curve(status, PY_Error::Weak_Rock_Modulus, p.Eir);
    return PY_Error::None;
}

namespace {

void Add_Weak_Rock_Heading(PY_Heading& h, const PY_Site& site, const PY_Parameters& p, const Weak_Rock_Curve& k) {
    const bool us = PY_US_Units(site);
    h.title = "p-y Curve Computed Using Weak Rock Criteria";
    Add_PY_Depth_Lines(h, site, 12);
    Add_PY_Pile_Diameter(h, site);
    if (us)
        Add_PY_Value(h, "Average effective unit weight", site.gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    else
        Add_PY_Value(h, "Average effective unit weight", site.gamma, 5, "kN/m3");
    Add_PY_Value(h, "Unconfined compressive strength", p.c, 3, PY_Unit::Stress);
    Add_PY_Value(h, "Eir", p.Eir, 0, PY_Unit::Stress);
    Add_PY_Value(h, "RQD", p.RQD, 3, "%");
    Add_PY_Value(h, "k_rm", p.krm, 5);
    Add_PY_Value(h, "Alpha_r", k.alpha_r, 3);
    Add_PY_Value(h, "Xr", p.rock_depth, 3, PY_Unit::Length);
    Add_PY_Value(h, "kir", k.kir, 0);
    Add_PY_Field(h, "Mir", k.Kir, PY_Form::ES, 12, 5, PY_Unit::Stress);
    Add_PY_Value(h, "Yu", 3.0 * site.b / 80.0, 5, PY_Unit::Length);
    Add_PY_Value(h, "Yrm", k.yrm, 5, PY_Unit::Length);
    Add_PY_Field(h, "Y_A", k.yA, PY_Form::ES, 12, 5, PY_Unit::Length);
    Add_PY_Value(h, "Pu", k.pur, 3, PY_Unit::Force_Per_Length);
    Add_PY_Multipliers(h, site, 5);
    Add_PY_Table(h);
    Add_PY_Text(h, "");
    Set_PY_Plot_Labels(h, site, "Weak rock", "weak rock");
}

}  // namespace

void PY_Weak_Rock(const PY_Site& site, const PY_Parameters& p, PY_Kept_Curve& /*kept*/, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    if (Check_Weak_Rock_Strength(site, p, status) != PY_Error::None) return;
    if (Check_Weak_Rock_Strength_Below_Top(site, p, status) != PY_Error::None) return;
    if (Check_Weak_Rock_Krm_And_Modulus(p, status) != PY_Error::None) return;
    const Weak_Rock_Curve k = Weak_Rock_Curve_For(p.c, p.RQD, p.Eir, p.krm, p.rock_depth, site.b);
    // yrm is not positive only for a pile width of zero or less, since k_rm
    // has passed its check.
    if (!(k.yrm > 0.0)) {
        Fail_PY_Curve(status, PY_Error::Weak_Rock_Yrm, k.yrm);
        return;
    }
    if (site.want == PY_Want::Modulus) {
        // Soil movement counts only when it is in use.
        const double y = std::fabs(site.soil_movement ? site.y : site.y_pile) / site.ym;
        curve.Es = Weak_Rock_Secant_Modulus(k, y, site.pm, site.ym);
        curve.has_modulus = true;
        return;
    }
    Set_PY_Points(
        curve, site.pm, site.ym, [&k](int j) { return Weak_Rock_Printed_Deflection(k, j); },
        [&k](double y) { return Weak_Rock_p(k, y); });
    if (site.want == PY_Want::Block) Add_Weak_Rock_Heading(curve.heading, site, p, k);
}

}  // namespace korva
