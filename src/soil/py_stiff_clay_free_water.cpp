// Stiff clay below free water, after Reese, Cox and Koop (1975): static and
// cyclic curves capped by an initial straight line of slope k z, with the
// empirical coefficients As and Ac, the sloping-ground factor, group-action
// multipliers and equivalent depths.
#include <algorithm>
#include <cmath>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/stiff_clay_common.h"
#include "soil/stiff_clay_curves.h"

namespace korva {

// Works out the lateral resistance per unit length of stiff clay under free water and gives it as
// a secant modulus, a table of points, or a table with a printed heading. PY_Stiff_Clay_Free_Water
// first checks strength, width and unit weight, then settles k and epsilon50, and only then builds
// the curve record that the resistance, deflection, modulus and heading functions read. The record
// holds the curve before the multipliers pm and ym, which enter when the modulus or the points are
// given out.
Stiff_Clay_Free_Water_Curve Build_Stiff_Clay_Free_Water_Curve(double c, double ca, double gamma, double b, double z,
                                                              double z0, double k, double eps50, double F,
                                                              bool cyclic) {
    Stiff_Clay_Free_Water_Curve curve;
    curve.cyclic = cyclic;
    curve.r = Stiff_Clay_Free_Water_Ultimate(ca, c, gamma, b, z, F);
    curve.y50 = eps50 * b;
    // The initial slope takes the depth z0 below the ground surface, not the equivalent depth z
    // used for the resistance above. At z0 = 0 the slope is zero, and p is then held to no more
    // than zero.
    curve.Es0 = k * z0;
    return curve;
}

// Expects y >= 0, already divided by ym. The static pieces change at 1, 6 and 18 times As y50, and
// the constant 0.411 joins the second to the third: at 6 As y50 the subtracted term is 0.055 x
// 5^1.25 = 0.411.
double Stiff_Clay_Free_Water_p(const Stiff_Clay_Free_Water_Curve& k, double y) {
    const double pc = k.r.pc, As = k.r.As, y50 = k.y50;
    double p;
    if (!k.cyclic) {
        if (y <= As * y50)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * As * y50)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * korva::pow(y / (As * y50) - 1.0, 1.25);
        else if (y <= 18.0 * As * y50)
            p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
        else
            p = k.r.pu_static;
    } else {
        // The cyclic peak Ac pc lies at 0.45 yp. At 0.6 yp the power term is (1/3)^2.5 = 0.064,
        // leaving the 0.936 Ac pc from which the straight fall starts. Without the absolute value,
        // y below 0.45 yp would raise a negative base to the power 2.5, which is not a number.
        const double yp = 4.1 * As * y50;
        if (y <= 0.6 * yp)
            p = k.r.Ac * pc * (1.0 - korva::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp)
            p = 0.936 * k.r.Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else
            p = k.r.pu_cyclic;
    }
    // The static square root starts infinitely steep, so at small y the initial line is the lower
    // of the two and keeps the secant finite.
    return std::min(p, k.Es0 * y);
}

// Takes j from 1 to 17; a larger j would read past the tail table. Static points step by 0.5 As
// y50 up to 6 at j = 13, so the branch change at 1 falls on j = 3; the tail then marks the
// straight fall, its end at 18, and one point on the constant part.
double Stiff_Clay_Free_Water_Deflection(const Stiff_Clay_Free_Water_Curve& k, int j) {
    const double As_y50 = k.r.As * k.y50;
    if (!k.cyclic) {
        static const double kTail[4] = {10.0, 14.0, 18.0, 19.0};
        return j <= 13 ? (j - 1) * 0.5 * As_y50 : kTail[j - 14] * As_y50;
    }
    // Steps of 0.05 yp put the peak at j = 10 (0.45 yp) and the first branch change at j = 13 (0.6
    // yp).
    const double yp = 4.1 * As_y50;
    static const double kTail[4] = {1.0, 1.4, 1.8, 1.9};
    return j <= 13 ? (j - 1) * 0.05 * yp : kTail[j - 14] * yp;
}

// Here y is the deflection divided by ym, so y ym in the divisor is the pile's own deflection. The
// limit at 1e-14 avoids dividing zero by zero and returns the slope of the initial line.
double Stiff_Clay_Free_Water_Modulus(const Stiff_Clay_Free_Water_Curve& k, double y, double pm, double ym) {
    return y < 1e-14 ? k.Es0 : pm * Stiff_Clay_Free_Water_p(k, y) / (y * ym);
}

namespace {

using Curve = Stiff_Clay_Free_Water_Curve;

void Stiff_Clay_Free_Water_Heading(const PY_Site& s, const Curve& k, double c, double ca, double kz, double eps50,
                                   double z, double F, PY_Heading& h) {
    const bool cyclic = k.cyclic;
    const bool us = PY_US_Units(s);
    h.title = cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                     : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water";
    Add_PY_Field(h, "Soil Layer Number", s.layer, PY_Form::I, 12, 0);
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head", PY_Long_Length(s, s.layer_top),
                 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below pile head", PY_Long_Length(s, s.xv), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", PY_Long_Length(s, s.z0), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", PY_Long_Length(s, z), 3,
                 PY_Unit::Long_Length);
    if (PY_SI_Units(s))
        Add_PY_Value(h, "Pile diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
    else
        Add_PY_Value(h, "Pile diameter", s.b, 3, PY_Unit::Length);
    const PY_Unit stress = us ? PY_Unit::Soil_Stress : PY_Unit::Stress;
    // Stresses are held per square inch in US units and printed per square foot, hence 144; the
    // unit weight below needs 1728 for cubic inches to cubic feet.
    const double to_psf = us ? 144.0 : 1.0;
    Add_PY_Value(h, cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth", c * to_psf, 3, stress);
    Add_PY_Value(h, "Average cohesion between ground surface and depth", ca * to_psf, us || !cyclic ? 5 : 3, stress);
    if (us)
        Add_PY_Value(h, "Average Eff. Unit Weight", s.gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    else
        Add_PY_Value(h, "Average Eff. Unit Weight", s.gamma, 5, PY_Unit::Subgrade_Modulus);
    Add_PY_Slope_Angles(h, s);
    Add_PY_Direction(h);
    Add_PY_Value(h, "k", kz, 3, PY_Unit::Subgrade_Modulus);
    Add_PY_Value(h, "Epsilon50", eps50, 5);
    Add_PY_Value(h, "y50", k.y50, 3, PY_Unit::Length);
    Add_PY_Value(h, "As", k.r.As, cyclic ? 3 : 5);
    Add_PY_Value(h, cyclic ? "Ac" : "Ac (not used)", k.r.Ac, 5);
    Add_PY_Value(h, "pct", k.r.pct, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "pcd", k.r.pcd, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "pc", k.r.pc, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "pu", cyclic ? k.r.pu_cyclic : k.r.pu_static, 3, PY_Unit::Force_Per_Length);
    Add_PY_Multipliers(h, s, 5);
    Add_PY_Value(h, "Sloping Ground Factor", F, 3);
    if (cyclic) Add_PY_Value(h, "Number of Cycles of Loading", s.cycles, 0, "cycles");
    Set_PY_Plot_Labels(h, s, "Stiff clay with free water",
                       cyclic ? "cyclic stiff clay w/free water" : "static stiff clay w/free water");
    // The cyclic table has always been written in the report's general real
    // field rather than the p-y table field.
    h.real_rows = cyclic;
}

}  // namespace

void PY_Stiff_Clay_Free_Water(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve&, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    const double c = p.c;
    if (Stiff_Clay_Cohesion_Unusable(c, s.point == s.first_point)) {
        status.error = PY_Error::Stiff_Clay_Free_Water_Cohesion;
        return;
    }
    // A warning does not stop the curve; only the error checks return early.
    const int warning = Stiff_Clay_Strength_Warning(c, p.c_at_interface, s.units, 23.940129, 383.04206667, -3051);
    if (warning != 0) Add_PY_Warning(status, warning);
    if (!Clay_Width_And_Unit_Weight_Fit(s, status)) return;

    // A negative class means there are no defaults to take, so k and epsilon50 stay as entered and
    // must pass the checks below.
    const int cls = Stiff_Clay_Strength_Class(c, s.units, Stiff_Clay_Table::Free_Water);
    double k = p.k;
    // The test is on k_top, not on k itself: a layer whose k_top is zero or negative gets the
    // default even if p.k is positive.
    if (p.k_top <= 0.0 && cls >= 0) k = Stiff_Clay_Default_k(cls, s.cyclic, s.units, Stiff_Clay_Table::Free_Water);
    double eps50 = p.eps50;
    if (eps50 <= 0.0 && cls >= 0) eps50 = Stiff_Clay_Default_Epsilon50(cls);
    // Generic units have no defaults: the curve needs both values.
    if (!(k > 0.0)) return (void)Fail_PY_Check(status, PY_Error::Clay_Subgrade_Modulus, k);
    // Written as a negated comparison so that a value that is not a number fails too. y50 = eps50
    // b is a divisor in the curve and cannot be zero.
    if (!(eps50 > 0.0)) return (void)Fail_PY_Check(status, PY_Error::Clay_Epsilon50, eps50);

    const double z = Clay_Equivalent_Depth(Clay_Equivalent_Depth_At(s));
    const double F = Stiff_Clay_Slope_Factor(s.direction, s.net_slope, p.slope_factor_before, 0.7071067811865476,
                                             false);
    // On level ground the factor is exactly 1, whatever the slope function returned.
    const double F_used = std::fabs(s.net_slope) > 1e-20 ? F : 1.0;
    const Curve k_curve = Build_Stiff_Clay_Free_Water_Curve(c, p.c_average, s.gamma, s.b, z, s.z0, k, eps50, F_used,
                                                            s.cyclic);
    // A solver pass that wants only the modulus ends here, before any points are computed. The
    // sign of the deflection is dropped because the curve is defined for positive y.
    if (Give_PY_Modulus(s, curve,
                        [&] { return Stiff_Clay_Free_Water_Modulus(k_curve, std::fabs(s.y) / s.ym, s.pm, s.ym); }))
        return;
    Set_PY_Points(
        curve, s.pm, s.ym, [&k_curve](int j) { return Stiff_Clay_Free_Water_Deflection(k_curve, j); },
        [&k_curve](double y) { return Stiff_Clay_Free_Water_p(k_curve, y); });
    if (s.want == PY_Want::Block)
        Stiff_Clay_Free_Water_Heading(s, k_curve, c, p.c_average, k, eps50, z, F_used, curve.heading);
}

}  // namespace korva
