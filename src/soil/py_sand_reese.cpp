// Sand p-y curves after Reese, Cox and Koop (1974), static and cyclic, at a
// site: the checks of the layer's values, the curve (sand_reese_curve.cpp),
// its modulus or its points, and the heading of its printed block.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_kept_curve.h"
#include "soil/sand_reese_curve.h"
#include "soil/sand_site.h"

namespace korva {

namespace {

// Turns the friction angle from degrees into radians for the default k; the curve itself is given
// degrees.
constexpr double kPi = 3.141592653589793;

// The first fault of the values as an error of the status, after the
// warnings the run raises before it; false when there is one.
bool Values_Usable(const PY_Site& s, const PY_Parameters& p, PY_Status& status) {
    // The fault and both warning flags come from one check, so the code below decides only the
    // order in which they are recorded. A zero friction angle leaves before either warning is
    // added; the other faults come after them.
    const Reese_Sand_Check c = Check_Reese_Sand(p.phi, s.b, s.gamma, p.k, p.k_defaulted);
    if (c.fault == Reese_Sand_Fault::Zero_Friction_Angle)
        return Fail_PY_Check(status, PY_Error::Reese_Sand_Zero_Friction_Angle);
    if (c.warn_friction_angle) Add_PY_Warning(status, -302);
    if (c.warn_default_k) Add_PY_Warning(status, -3020);
    // The zero friction angle has already returned above, so its case here only completes the
    // list. Each remaining fault passes the value at fault on for its message.
    switch (c.fault) {
        case Reese_Sand_Fault::None:
        case Reese_Sand_Fault::Zero_Friction_Angle: return true;
        case Reese_Sand_Fault::Pile_Width: return Fail_PY_Check(status, PY_Error::Pile_Width, s.b);
        case Reese_Sand_Fault::Unit_Weight: return Fail_PY_Check(status, PY_Error::Unit_Weight, s.gamma);
        case Reese_Sand_Fault::Friction_Angle: return Fail_PY_Check(status, PY_Error::Friction_Angle, p.phi);
        case Reese_Sand_Fault::Negative_k: return Fail_PY_Check(status, PY_Error::Subgrade_Modulus, p.k);
    }
    return true;
}

// Appends the lines in the order they are printed. The curve's values stand here before the p- and
// y-multipliers, which get lines of their own.
void Reese_Sand_Heading(const PY_Site& s, const PY_Parameters& p, double k_py, double H, const Reese_Sand_Curve& k,
                        PY_Heading& h) {
    const bool us = PY_US_Units(s);
    h.title = s.cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                       : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria";
    Set_PY_Plot_Labels(h, s, "Reese sand", "sand");
    Add_PY_Field(h, "Soil Layer Number", s.layer, PY_Form::I, 12, 0);
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(s.layer) + " below pile head", PY_Long_Length(s, s.layer_top),
                 3, PY_Unit::Long_Length);
    // z0 is measured from the ground surface, so adding ground_surface gives the depth below the
    // pile head again.
    Add_PY_Value(h, "Depth of p-y curve below pile head", PY_Long_Length(s, s.ground_surface + s.z0), 3,
                 PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", PY_Long_Length(s, s.z0), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Equiv. depth of p-y curve below ground surface", PY_Long_Length(s, H), 3, PY_Unit::Long_Length);
    Add_PY_Slope_Angles(h, s);
    Add_PY_Direction(h);
    // Outside US units the width is taken as metres and printed in millimetres: 0.9 becomes 900.
    if (us)
        Add_PY_Value(h, "Pile Diameter", s.b, 3, PY_Unit::Length);
    else
        Add_PY_Value(h, "Pile Diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
    Add_PY_Value(h, "Angle of Friction", p.phi, 3, "degrees");
    // A cubic foot holds 1728 cubic inches, so 0.07 lb/in**3 prints as 120.96 pcf.
    Add_PY_Value(h, "Average Effective Unit Weight", us ? s.gamma * 1728.0 : s.gamma, 3, PY_Unit::Unit_Weight);
    Add_PY_Value(h, "k_py", k_py, 3, PY_Unit::Subgrade_Modulus);
    Add_PY_Value(h, "K active", k.w.Ka, 3);
    Add_PY_Value(h, "K passive", k.w.Kp, 3);
    Add_PY_Value(h, "K0", k.w.K0, 3);
    Add_PY_Value(h, "Pst", k.r.shallow, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Psd", k.r.deep, 3, PY_Unit::Force_Per_Length);
    // Equal resistances take the deep label.
    Add_PY_Value(h, k.r.deep > k.r.shallow ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", k.r.governing,
                 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, s.cyclic ? "A (cyclic)" : "A (static)", k.A, 4);
    Add_PY_Value(h, s.cyclic ? "B (cyclic)" : "B (static)", k.B, 4);
    Add_PY_Value(h, "C = Pm/(Ym^(1/n))", k.C, 4);
    Add_PY_Value(h, "n = Pm/(m Ym)", k.n, 4);
    Add_PY_Value(h, "m = (Pu-Pm)/(Yu-Ym)", k.m, 4);
    // Yk is where the initial line kx y meets the parabola C y^(1/n); solving for y gives the
    // exponent n/(n-1).
    Add_PY_Value(h, "Yk = [c/(kx)]^(n/(n-1))", k.Yk, 4, PY_Unit::Length);
    Add_PY_Value(h, "Pk", k.Pk, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Ym = b/60", k.Ym, 4, PY_Unit::Length);
    Add_PY_Value(h, "Pm = B ps", k.Pm, 3, PY_Unit::Force_Per_Length);
    // For a 24 in pile the two labels give Ym = 0.4 in and Yu = 0.9 in.
    Add_PY_Value(h, "Yu = 3b/80", k.Yu, 4, PY_Unit::Length);
    Add_PY_Value(h, "Pu = A Ps", k.Pu, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(h, "Maximum Es value", k.kz, 3, PY_Unit::Force_Per_Length_Per_Length);
    Add_PY_Multipliers(h, s, 5);
    Add_PY_Text(h, "");
    // The same note as API sand's, broken into lines of its own.
    if (s.stop_layers_above > 0) {
        Add_PY_Text(h, "This layer is below one or more layers of rock. In this case, the layering ");
        Add_PY_Text(h, "correction is not used and the true depth below the ground surface is used ");
        Add_PY_Text(h, "when computing the p-y curve. ");
    } else {
        Add_PY_Text(h, "This p-y curve is computed using the equivalent depth.");
    }
    Add_PY_Text(h, "");
    if (k.shape == Reese_Sand_Shape::Normal)
        Add_PY_Text(h, "This curve has the normal shape where Yk < Ym < Yu.");
    else if (k.shape == Reese_Sand_Shape::Tri_Linear)
        Add_PY_Text(h, "This curve has a tri-linear shape because Ym < Yk < Yu.");
    else if (k.shape == Reese_Sand_Shape::Bi_Linear)
        Add_PY_Text(h, "This curve has a bi-linear shape because Ym < Yu < Yk.");
    // Marks the place of the table, so that the note on the default k follows the points.
    Add_PY_Table(h);
    if (p.k_defaulted) {
        Add_PY_Text(h, "");
        Add_PY_Text(h, "The above p-y curve was computed using internal default values of k.");
    }
    Add_PY_Text(h, "");
}

}  // namespace

// Checks the values, settles k, gets the curve, then gives either the modulus or the points. Each
// failure returns early with its error in the status.
void PY_Sand_Reese(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve& kept, PY_Curve& curve) {
    // Must come before the checks: the caller hands the same curve back each time, and warnings
    // are appended to its count.
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    if (!Values_Usable(s, p, status)) return;
    double k = p.k;
    if (p.k_defaulted) {
        // No default exists in generic units.
        if (!PY_US_Units(s) && !PY_SI_Units(s)) {
            Fail_PY_Check(status, PY_Error::Sand_No_Default_k);
            return;
        }
        // Takes the friction angle in radians, so 30 degrees goes in as 0.5236.
        k = Default_k_Sand(kPi * p.phi / 180.0, s.gamma, PY_US_Units(s), PY_SI_Units(s));
    }
    Reese_Sand_Input in;
    in.phi_deg = p.phi;
    in.gamma = s.gamma;
    in.b = s.b;
    in.k = k;
    // Both depths go in: H follows the layering correction, z is the true depth below the ground
    // surface.
    in.H = Sand_Equivalent_Depth(s);
    in.z = s.z0;
    in.slope = s.net_slope;
    in.cyclic = s.cyclic;
    // Reads in.slope, so the slope must be set first.
    in.positive_move = Reese_Sand_Moves_Positive(in.slope, Sand_Direction(s));
    const Reese_Sand_Curve& c = Reese_Sand_Curve_Of(kept.sand_reese, in);
    if (c.slope_too_steep) {
        Fail_PY_Check(status, PY_Error::Reese_Sand_Slope, p.phi);
        return;
    }
    if (s.want == PY_Want::Modulus) {
        // The curve is read at the deflection without its y-multiplier. With y = 0.5, ym = 2 and
        // pm = 0.8 it is read at 0.25; a resistance of 100 there gives Es = 0.8 * 100 / 0.5 = 160.
        const double y = std::fabs(s.y) / s.ym;
        bool limited = false;
        // Below 1e-14 the initial slope, without the multipliers.
        const bool initial = !(y >= 1e-14);
        // The initial branch avoids dividing by a zero deflection. A deflection that is not a
        // number also lands there, since the comparison is negated.
        curve.Es = initial ? c.kz : s.pm * Reese_Sand_p(c, y, limited) / (y * s.ym);
        curve.has_modulus = true;
        // Es and has_modulus are already set, so the modulus reaches the node even when at fault.
        // The limiting flag then tells the initial modulus from the secant one in the message.
        if (std::isnan(curve.Es)) {
            Fail_PY_Check(status, PY_Error::Reese_Sand_Modulus_NaN, p.phi);
            status.limiting = initial;
        }
        return;
    }
    for (int j = 1; j <= 17; ++j) {
        double y = 0.0, pj = 0.0;
        Reese_Sand_Point(c, s.b, j, y, pj);
        Set_PY_Point(curve, s, j, y, pj);
    }
    // The heading gets the k actually used, after any default, not the input p.k.
    if (s.want == PY_Want::Block) Reese_Sand_Heading(s, p, k, in.H, c, curve.heading);
}

}  // namespace korva
