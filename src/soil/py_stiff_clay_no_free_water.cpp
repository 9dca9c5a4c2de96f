// Stiff clay above the water table, after Welch and Reese (1972): a
// quarter-power curve to 16 y50, stretched in deflection by the number of
// load cycles, with the sloping-ground factor, group-action multipliers and
// equivalent depths; the variant with an initial k caps the curve by the
// straight line k z y.
#include <algorithm>
#include <cmath>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/stiff_clay_common.h"
#include "soil/stiff_clay_curves.h"

namespace korva {

// Works out the resistance of stiff clay above the water table for two criteria that share one
// body and differ in whether an initial straight line caps the curve. Stiff_Clay_No_Free_Water
// checks the input, settles epsilon50 and, with the cap, k, and then builds the curve record. From
// that record come either the secant modulus for a solver pass or the table of points, with a
// heading when a printed block is wanted. The multipliers pm and ym stay out of the record and are
// applied to the results.
Stiff_Clay_No_Free_Water_Curve Build_Stiff_Clay_No_Free_Water_Curve(double c, double gamma, double b, double z,
                                                                    double z0, double k, double eps50, double F,
                                                                    double cycles, bool with_k, bool cyclic) {
    Stiff_Clay_No_Free_Water_Curve curve;
    curve.with_k = with_k;
    curve.cyclic = cyclic;
    // At least one cycle: fewer (or a negative count) would turn the
    // logarithmic stretch of the deflections negative.
    curve.stretch = 1.0 + 0.6 * korva::log10(cycles >= 1.0 ? cycles : 1.0);
    // J is fixed at 0.5 here, and pu below must be given the same value. The resistance function
    // reads pu alone; pct and pcd are kept for the heading, which tests pu == pcd exactly, so that
    // test succeeds only if pu is precisely the product 9 c b.
    curve.pct = F * Matlock_Shallow_Resistance(c, gamma, 0.5, b, z);
    curve.pcd = 9.0 * c * b;
    curve.pu = Matlock_Ultimate_Resistance(c, gamma, 0.5, b, z, F);
    // With eps50 = 0.005 and b = 36, y50 is 0.45 and a static curve reaches pu at 16 y50 = 7.2.
    curve.y50 = 2.5 * eps50 * b;
    // Zero for the criterion without k, so the line may be applied only where with_k is set;
    // otherwise it would wipe out the resistance.
    curve.Es0 = k * z0;
    return curve;
}

// Half of pu times the fourth root of y / y50 equals pu at y = 16 y50, since the fourth root of 16
// is 2. The static branch switches to pu beyond that point.
double Stiff_Clay_No_Free_Water_p(const Stiff_Clay_No_Free_Water_Curve& k, double y) {
    if (!k.cyclic) {
        if (y > 16.0 * k.y50) return k.pu;
        const double p = 0.5 * k.pu * korva::pow(y / k.y50, 0.25);
        return k.with_k ? std::min(p, k.Es0 * y) : p;
    }
    // The cyclic curve is the static one with y50 multiplied by the stretch, and the minimum
    // replaces the static switch to pu. For 1000 cycles the stretch is 1 + 0.6 x 3 = 2.8, so pu is
    // reached at 44.8 y50.
    double p = std::min(k.pu, 0.5 * k.pu * korva::pow(y / (k.stretch * k.y50), 0.25));
    if (k.with_k) p = std::min(p, k.Es0 * y);
    return p;
}

double Stiff_Clay_No_Free_Water_Deflection(const Stiff_Clay_No_Free_Water_Curve& k, int j) {
    // 16 stretch = 16 + 9.6 log10 N: the deflection where the curve reaches pu.
    const double y_end = 16.0 * k.stretch * k.y50;
    // Fourth-power spacing undoes the fourth root in the curve, so p rises in equal steps wherever
    // the initial line does not govern. At j = 4, t = 0.2 puts y at 0.0016 y_end and p at 0.2 pu.
    // The points after j = 16 lie on the flat part.
    const double t = (j - 1) / 15.0;
    return j <= 16 ? t * t * t * t * y_end : 1.25 * y_end;
}

// Takes y already divided by ym. With k, the initial line bounds the secant, so only the division
// by zero needs guarding. Without k, the secant of the quarter-power curve grows without limit
// towards y = 0, so below 2e-5 b it is held at a fixed value. For eps50 = 0.005, y50 / (2e-5 b) is
// 625, and 625^0.75 = 125 gives 62.5 pu / y50 before pm / ym.
double Stiff_Clay_No_Free_Water_Modulus(const Stiff_Clay_No_Free_Water_Curve& k, double y, double b, double pm,
                                        double ym) {
    if (k.with_k) return y >= 1e-14 ? (pm / ym) * Stiff_Clay_No_Free_Water_p(k, y) / y : k.Es0;
    if (y >= 2e-05 * b) return (pm / ym) * Stiff_Clay_No_Free_Water_p(k, y) / y;
    // Secant of the static curve at 2e-5 b.
    return 0.5 * k.pu * korva::pow(k.y50 / (2e-05 * b), 0.75) / k.y50 * pm / ym;
}

namespace {

using Curve = Stiff_Clay_No_Free_Water_Curve;

// The values the curve was really built with, defaults and level-ground factor included, so that
// the heading does not print the raw input. k stays zero for the criterion without k.
struct Heading_Values {
    double c = 0.0, k = 0.0, eps50 = 0.0, z = 0.0, F = 1.0;
};

void Add_Diameter(PY_Heading& h, const PY_Site& s) {
    if (PY_SI_Units(s))
        Add_PY_Value(h, "Pile diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
    else
        Add_PY_Value(h, "Pile diameter", s.b, 3, PY_Unit::Length);
}

void Add_Resistances(PY_Heading& h, const PY_Site& s, const Heading_Values& v, const Curve& k, int y50_decimals) {
    Add_PY_Value(h, "Pct", k.pct, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Pcd", k.pcd, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Pu", k.pu, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "y50", k.y50, y50_decimals, PY_Unit::Length);
    Add_PY_Multipliers(h, s, 5);
    Add_PY_Value(h, "Sloping Ground Factor", v.F, 3);
}

const char* Title(const Curve& k) {
    return k.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
}

// In US units strength and unit weight are printed twice, per inch and per foot measure, where the
// heading with k prints only the foot-based figure.
void Heading_Without_k(const PY_Site& s, const Heading_Values& v, const Curve& k, PY_Heading& h) {
    const bool us = PY_US_Units(s);
    h.title = Title(k);
    Add_PY_Field(h, "Soil Layer Number", s.layer, PY_Form::I, 12, 0);
    Add_PY_Value(h, "Depth of p-y curve below pile head", PY_Long_Length(s, s.xv), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", PY_Long_Length(s, s.z0), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of top of layer " + Format_I0(s.layer) + " below pile head", PY_Long_Length(s, s.layer_top),
                 3, PY_Unit::Long_Length);
    // Where the flow-around limit governs, the depth plays no part.
    const double shown = k.pu == k.pcd ? s.z0 : v.z;
    Add_PY_Value(h, "Equiv. depth of p-y curve below ground surface", PY_Long_Length(s, shown), 3,
                 PY_Unit::Long_Length);
    Add_Diameter(h, s);
    Add_PY_Slope_Angles(h, s);
    Add_PY_Direction(h);
    Add_PY_Value(h, "Undrained cohesion", v.c, 3, PY_Unit::Stress);
    if (us) Add_PY_Value(h, "Undrained cohesion", v.c * 144.0, 3, PY_Unit::Soil_Stress);
    Add_PY_Value(h, "Average effective unit weight", s.gamma, 5, PY_Unit::Subgrade_Modulus);
    if (us) Add_PY_Value(h, "Average effective unit weight", s.gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    Add_PY_Value(h, "Epsilon-50", v.eps50, 5);
    Add_Resistances(h, s, v, k, 5);
    if (k.cyclic) Add_PY_Value(h, "Number of cycles of loading", s.cycles, 0, "cycles");
}

void Heading_With_k(const PY_Site& s, const Heading_Values& v, const Curve& k, PY_Heading& h) {
    const bool us = PY_US_Units(s);
    h.title = Title(k);
    h.title2 = "with Option of Defining Initial k";
    Add_PY_Field(h, "Soil Layer Number", s.layer, PY_Form::I, 12, 0);
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head", PY_Long_Length(s, s.layer_top),
                 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below pile head", PY_Long_Length(s, s.xv), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", PY_Long_Length(s, s.z0), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, k.cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                 PY_Long_Length(s, v.z), 3, PY_Unit::Long_Length);
    Add_Diameter(h, s);
    if (us)
        Add_PY_Value(h, "Undrained cohesion", v.c * 144.0, 3, PY_Unit::Soil_Stress);
    else
        Add_PY_Value(h, "Undrained cohesion", v.c, 3, PY_Unit::Stress);
    const char* gamma_label = k.cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
    if (us)
        Add_PY_Value(h, gamma_label, s.gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    else
        Add_PY_Value(h, gamma_label, s.gamma, 5, PY_Unit::Subgrade_Modulus);
    Add_PY_Slope_Angles(h, s);
    Add_PY_Direction(h);
    // This is the k in use, which may be the default rather than the layer's own.
    Add_PY_Value(h, k.cyclic ? "kpy" : "k_py", v.k, 0, PY_Unit::Subgrade_Modulus);
    Add_PY_Value(h, k.cyclic ? "Epsilon-50" : "Epsilon_50", v.eps50, 5);
    Add_Resistances(h, s, v, k, 3);
    if (k.cyclic) Add_PY_Value(h, "Number of Cycles of Loading", s.cycles, 0, "cycles");
}

// with_k selects the error and warning codes, whether k is needed at all, the cap on the curve,
// and the heading. The order matters: strength, width and unit weight are checked before the
// defaults, and y50 must be known positive before the curve divides by it.
void Stiff_Clay_No_Free_Water(const PY_Site& s, const PY_Parameters& p, PY_Curve& curve, bool with_k) {
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    const double c = p.c;
    if (Stiff_Clay_Cohesion_Unusable(c, s.point == s.first_point)) {
        status.error = with_k ? PY_Error::Stiff_Clay_k_Cohesion : PY_Error::Stiff_Clay_No_Free_Water_Cohesion;
        return;
    }
    const int warning = Stiff_Clay_Strength_Warning(c, p.c_at_interface, s.units, 23.94, 383.04,
                                                    with_k ? -3261 : -3061);
    if (warning != 0) Add_PY_Warning(status, warning);
    if (!Clay_Width_And_Unit_Weight_Fit(s, status)) return;

    const int cls = Stiff_Clay_Strength_Class(c, s.units, Stiff_Clay_Table::No_Free_Water);
    double eps50 = p.eps50;
    if (eps50 <= 0.0 && cls >= 0) eps50 = Stiff_Clay_Default_Epsilon50(cls);
    // Generic units have no default: y50 must still be positive.
    if (!(eps50 > 0.0)) return (void)Fail_PY_Check(status, PY_Error::Clay_Epsilon50, eps50);
    double k = 0.0;
    if (with_k) {
        k = p.k;
        // Only a k_top of exactly zero calls for the default. With any other value p.k is kept,
        // and the check below refuses it if it is zero, negative or not a number.
        if (p.k_top == 0.0 && cls >= 0)
            k = Stiff_Clay_Default_k(cls, s.cyclic, s.units, Stiff_Clay_Table::No_Free_Water);
        if (!(k > 0.0)) return (void)Fail_PY_Check(status, PY_Error::Clay_Subgrade_Modulus, k);
    }

    Heading_Values v;
    v.c = c;
    v.k = k;
    v.eps50 = eps50;
    // The equivalent depth serves the ultimate resistance, while the initial line still uses s.z0;
    // both are passed to the build below.
    v.z = Clay_Equivalent_Depth(Clay_Equivalent_Depth_At(s));
    const double F = Stiff_Clay_Slope_Factor(s.direction, s.net_slope, p.slope_factor_before, 0.70710678119, with_k);
    v.F = std::fabs(s.net_slope) > 1e-20 ? F : 1.0;
    const Curve k_curve = Build_Stiff_Clay_No_Free_Water_Curve(c, s.gamma, s.b, v.z, s.z0, k, eps50, v.F, s.cycles,
                                                               with_k, s.cyclic);
    // True means the caller wanted only the modulus, so the points and heading are skipped. The
    // deflection goes in as a magnitude divided by ym, matching what the modulus function expects.
    if (Give_PY_Modulus(s, curve, [&] {
            return Stiff_Clay_No_Free_Water_Modulus(k_curve, std::fabs(s.y) / s.ym, s.b, s.pm, s.ym);
        }))
        return;
    // Both functions work on the unscaled curve; pm and ym are handed over separately, so they
    // must not be applied inside either one.
    Set_PY_Points(
        curve, s.pm, s.ym, [&k_curve](int j) { return Stiff_Clay_No_Free_Water_Deflection(k_curve, j); },
        [&k_curve](double y) { return Stiff_Clay_No_Free_Water_p(k_curve, y); });
    if (s.want != PY_Want::Block) return;
    PY_Heading& h = curve.heading;
    if (with_k)
        Heading_With_k(s, v, k_curve, h);
    else
        Heading_Without_k(s, v, k_curve, h);
    if (with_k)
        Set_PY_Plot_Labels(h, s, "Stiff clay w/o free water with k", "stiff clay w/o water with k");
    else
        Set_PY_Plot_Labels(h, s, "Stiff clay w/o free water", "stiff clay w/o water");
}

}  // namespace

// The kept curve is left unnamed because nothing is carried from one call to the next: the curve
// record is rebuilt each time, unlike in the soft clay criteria.
void PY_Stiff_Clay_No_Free_Water(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve&,
                                 PY_Curve& curve) {
    Stiff_Clay_No_Free_Water(site, parameters, curve, false);
}

void PY_Stiff_Clay_No_Free_Water_k(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve&,
                                   PY_Curve& curve) {
    Stiff_Clay_No_Free_Water(site, parameters, curve, true);
}

}  // namespace korva
