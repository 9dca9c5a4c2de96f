// Cemented silt (a soil with both cohesion and friction), static and cyclic:
// the frictional resistance of the sand wedge and flow-around, the cohesive
// resistance of a Matlock bearing factor, and a curve of three possible
// shapes through the initial line k H y, the point (b/60, Pm) and the point
// (3b/80, Pu).
#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "soil/cemented_silt_curve.h"
#include "soil/clay_silt_resistance.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/stiff_clay_common.h"

namespace korva {

namespace {

// Builds the lateral load-deflection curve of a pile at one depth in soil with both friction and
// cohesion. PY_Cemented_Silt checks the inputs, settles the modulus k and calls
// Build_Cemented_Silt_Curve, which allows for sloping ground, finds the two resistances and passes
// k H, Pu and Pm to Cemented_Silt_Shape. That step fixes the curve type and its break points,
// which Cemented_Silt_p and Cemented_Silt_Deflection then read, so it must run before them. Faults
// leave through the status of the curve; otherwise the result is a secant modulus, a set of
// points, or points with a printed heading.
constexpr double kPi = 3.141592653589793;

}  // namespace

// Default k = kc + kphi, in lb/in3 or kN/m3; false in generic units.
bool Cemented_Silt_Default_k(double c, double gamma, double phi_degrees, bool cyclic, int units, double& k) {
    // By friction class (<= 30, <= 36, above) and unit weight (above, not above the bound).
    static const double kphiUS[3][2] = {{25.0, 20.0}, {90.0, 60.0}, {225.0, 125.0}};
    // The US table converted from lb/in3 to kN/m3 (25 becomes 6786.18, a factor of about 271.447),
    // so a change to one table needs the matching change in the other.
    static const double kphiSI[3][2] = {{6786.18, 5428.94}, {24430.24, 16286.83}, {61075.6, 33930.9}};
    // A negative class returns false with k untouched; the caller then falls back on its own
    // value.
    const int n = Stiff_Clay_Strength_Class(c, units, Stiff_Clay_Table::Cemented_Silt);
    if (n < 0) return false;
    const bool us = units == 1;
    // Each bound belongs to the lower class: 30 degrees gives row 0, 36 gives row 1. In SI units,
    // phi = 33 with gamma = 15 takes row 1, column 0, and adds 24430.24 to the cohesive part.
    const int f = phi_degrees <= 30.0 ? 0 : phi_degrees <= 36.0 ? 1 : 2;
    const int g = gamma > (us ? 0.04507112268518519 : 12.225) ? 0 : 1;
    k = Stiff_Clay_Default_k(n, cyclic, units, Stiff_Clay_Table::Cemented_Silt) + (us ? kphiUS : kphiSI)[f][g];
    return true;
}

// Chooses the shape by where the initial line p = kz y meets the line through points m and u. With
// b = 24, Pm = 1000 and Pu = 600, y_m is 0.4, y_u is 0.9 and m is -800. Then kz = 5000 gives Ymu =
// 0.228 and yk = 0.144, type 1; kz = 2000 gives Ymu = 0.471 and Yur = 0.3, type 2; kz = 500 gives
// Yur = 1.2, type 3.
Cemented_Silt_Curve Cemented_Silt_Shape(double kz, double Pu, double Pm, double b) {
    Cemented_Silt_Curve k;
    k.kz = kz;
    k.Pu = Pu;
    k.Pm = Pm;
    k.y_m = b / 60.0;
    k.y_u = 3.0 * b / 80.0;
    k.m = (Pu - Pm) / (k.y_u - k.y_m);
    // With this exponent the parabola p = S y^(1/n) has the slope Pm / (n y_m) = |m| at y_m, and S
    // makes it pass through (y_m, Pm).
    k.n = Pm / (std::fabs(k.m) * k.y_m);
    k.S = k.n != 0.0 ? Pm / korva::pow(k.y_m, 1.0 / k.n) : 0.0;
    // Deflection where the parabola leaves the initial line, from kz y = S y^(1/n).
    k.yk = kz != 0.0 ? korva::pow(k.S / kz, k.n / (k.n - 1.0)) : 0.0;
    // Deflection where the initial line crosses the straight line through points m and u.
    k.Ymu = (Pm - k.m * k.y_m) / (kz - k.m);
    k.Yur = Pu / kz;
    if (!(Pm > 0.0) && !(Pu > 0.0)) {
        // No resistance at all (the ground surface of a layer without
        // cohesion there): the curve lies on p = 0.
        k.type = 3;
        // With kz = 0 as well, Pu / kz is 0/0; zero replaces the NaN so that the plotted
        // deflections stay finite.
        k.Yur = 0.0;
        return k;
    }
    if (k.y_m <= k.Ymu && k.Ymu < k.y_u) {
        if (k.Yur >= k.y_u) {
            k.type = 3;
        } else {
            k.type = 2;
            k.Pmu = kz * k.Ymu;
        }
    } else if (k.Yur >= k.y_u) {
        k.type = 3;
    } else if (0.0 <= k.yk && k.yk < k.y_m) {
        k.type = 1;
    }
    // When none of the cases applies, the type keeps its initial value, which
    // Build_Cemented_Silt_Curve tests as 0 and turns into the No_Shape fault.
    return k;
}

// Expects a deflection of zero or more, already divided by the y-multiplier; the caller takes the
// absolute value. Neighbouring branches agree at their break points, so the resistance has no jump
// there.
double Cemented_Silt_p(const Cemented_Silt_Curve& k, double y) {
    switch (k.type) {
        case 1:
            if (y < k.yk) return k.kz * y;
            if (y <= k.y_m) return k.S * korva::pow(y, 1.0 / k.n);
            if (y <= k.y_u) return k.Pm + k.m * (y - k.y_m);
            return k.Pu;
        case 2:
            if (y < k.Ymu) return k.kz * y;
            if (y < k.y_u) return k.Pmu + k.m * (y - k.Ymu);
            return k.Pu;
        default: return y < k.Yur ? k.kz * y : k.Pu;
    }
}

// Places the points so that the break points fall exactly on a point, with the last one 5 percent
// beyond the final break to show the plateau. Numbering starts at 1.
double Cemented_Silt_Deflection(const Cemented_Silt_Curve& k, int j) {
    switch (k.type) {
        case 1:
            if (j == 1) return 0.0;
            // Thirteen equal steps run from yk at j = 2 to y_m at j = 15, because the parabola
            // needs more points than the straight parts.
            if (j <= 14) return k.yk + (j - 2) * (k.y_m - k.yk) / 13.0;
            return j == 15 ? k.y_m : j == 16 ? k.y_u : 1.05 * k.y_u;
        case 2:
            if (j <= 14) return (j - 1) * k.Ymu / 14.0;
            return j == 15 ? k.Ymu : j == 16 ? k.y_u : 1.05 * k.y_u;
        default: return j <= 16 ? (j - 1) * k.Yur / 15.0 : 1.05 * k.Yur;
    }
}

namespace {

// Sign of a direction or slope value against a threshold: +1 above it, -1
// below it, 0 exactly on it.
int Sign_Against(double v, double threshold) { return v > threshold ? 1 : v < threshold ? -1 : 0; }

}  // namespace

// Faults return early, with the curve not yet built. The cohesive resistance is multiplied out to
// avoid dividing by c, so c = 0 gives zero through the cap 9 c b. The slope factor Fc acts before
// that cap and cannot raise the result above it.
Cemented_Silt_Values Build_Cemented_Silt_Curve(double phi_degrees, double c, double gamma, double b, double z, double H,
                                               double k, double slope, double d, double J, bool cyclic) {
    Cemented_Silt_Values v;
    const Sand_Wedge w = Sand_Wedge_From_Degrees(phi_degrees);
    const double T = std::fabs(slope);
    if (T > w.phi) {
        v.fault = Cemented_Silt_Fault::Slope_Above_Friction_Angle;
        return v;
    }
    const double D = korva::cos(T) * korva::cos(T) - korva::cos(w.phi) * korva::cos(w.phi);
    // Rounding can make D slightly negative when the slope nearly equals phi; the clamp keeps the
    // root from becoming NaN.
    const double root = std::sqrt(std::max(D, 0.0));
    // Rankine active pressure coefficient for a sloping surface. A slope of 20 degrees with phi =
    // 30 gives a root of 0.365 and a coefficient of 0.414, against 0.333 on level ground.
    v.Ka_slope = T > 1e-10 ? korva::cos(T) * (korva::cos(T) - root) / (korva::cos(T) + root) : w.Ka;
    // Without cohesion nothing holds a slope that stands at the friction angle; with cohesion the
    // calculation goes on.
    if (D < 1e-10 && c <= 0.0) {
        v.fault = Cemented_Silt_Fault::Slope_Equal_To_Friction_Angle;
        return v;
    }

    // Wedge factor: larger when the pile moves towards rising ground.
    double t = 0.0, F = 1.0, Fc = 1.0;
    if (T > 1e-20) {
        t = korva::tan(T) * korva::tan(w.beta);
        // The thresholds lie just above zero, so a direction of exactly zero compares as -1 and
        // counts as negative.
        const int dir = Sign_Against(d, 1e-14), sl = Sign_Against(slope, 1e-14);
        if (dir != 0 && sl != 0) F = dir == sl ? 1.0 + t : 1.0 - t;
        const int dir_c = Sign_Against(d, 1e-20), sl_c = Sign_Against(slope, 1e-20);
        if (dir_c != 0 && sl_c != 0)
            Fc = dir_c == sl_c ? 1.0 / (1.0 + korva::tan(T))
                               : korva::cos(T) * 0.7071067811865476 / korva::cos(T + kPi / 4.0);
    }
    v.r = Cemented_Silt_Ultimate(w, v.Ka_slope, gamma, b, z, H, z, t, F, cyclic);
    // c b Np with Np = 3 + gamma z / c + J H / b, multiplied out.
    v.Pu_c = std::min(Fc * (3.0 * c * b + gamma * z * b + J * H * c), 9.0 * c * b);
    // The initial stiffness uses the equivalent depth H, while the overburden term of Pu_c uses
    // the actual depth z. The 1.5 is repeated in the heading's label for Pm.
    v.curve = Cemented_Silt_Shape(k * H, v.r.Pu, 1.5 * v.r.Pu_phi + v.Pu_c, b);
    if (v.curve.type == 0) v.fault = Cemented_Silt_Fault::No_Shape;
    return v;
}

namespace {

using Curve = Cemented_Silt_Curve;

// What the heading prints beyond the site and the curve: z is the depth below ground surface, H
// the equivalent depth and k the modulus finally used, which may be the default.
struct Heading_Values {
    double z = 0.0, H = 0.0, c = 0.0, phi = 0.0, k = 0.0;
};

// The heading; `full` adds the title, the equivalent depths of the layer
// top, the angles, the direction, the shape and the multipliers. The short
// form stands in the message of a curve without a shape.
void Cemented_Silt_Heading(const PY_Site& s, const Heading_Values& h, const Cemented_Silt_Values& v, bool full,
                           PY_Heading& out) {
    const Curve& k = v.curve;
    const bool us = PY_US_Units(s);
    const std::string L = Format_I0(s.layer);
    if (full)
        out.title = s.cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                             : "p-y Curve Computed Using the Static Criteria for Cemented Silt";
    Add_PY_Field(out, "Soil Layer Number", s.layer, PY_Form::I, 12, 0);
    Add_PY_Value(out, "Depth of top of Layer " + L + " below pile head", PY_Long_Length(s, s.layer_top), 3,
                 PY_Unit::Long_Length);
    Add_PY_Value(out, "Depth of p-y curve below pile head", PY_Long_Length(s, s.ground_surface + h.z), 3,
                 PY_Unit::Long_Length);
    Add_PY_Value(out, "Depth of p-y curve below ground surface", PY_Long_Length(s, h.z), 3, PY_Unit::Long_Length);
    if (full) {
        Add_PY_Value(out, "Equiv. depth of top of Layer " + L + " below pile head",
                     PY_Long_Length(s, s.ground_surface + s.equivalent_top), 3, PY_Unit::Long_Length);
        Add_PY_Value(out, "Equiv. depth of top of Layer " + L + " below ground surface",
                     PY_Long_Length(s, s.equivalent_top), 3, PY_Unit::Long_Length);
    }
    Add_PY_Value(out, "Equiv. depth of p-y curve below ground surface", PY_Long_Length(s, h.H), 3,
                 PY_Unit::Long_Length);
    if (us)
        Add_PY_Value(out, "Pile diameter", s.b, 3, PY_Unit::Length);
    else
        Add_PY_Value(out, "Pile diameter", s.b * 1000.0, 3, PY_Unit::Short_Length);
    Add_PY_Value(out, "Avg. eff. unit weight to depth", s.gamma, 5, PY_Unit::Subgrade_Modulus);
    // There are 1728 cubic inches in a cubic foot and, for the cohesion below, 144 square inches
    // in a square foot; US reports show both forms.
    if (us) Add_PY_Value(out, "Average Effective Unit Weight", s.gamma * 1728.0, 3, PY_Unit::Unit_Weight);
    Add_PY_Value(out, "Undrained cohesion", h.c, 3, PY_Unit::Stress);
    if (us) Add_PY_Value(out, "Undrained cohesion", h.c * 144.0, 3, PY_Unit::Soil_Stress);
    Add_PY_Value(out, "Angle of friction, phi", h.phi, 3, " deg.");
    Add_PY_Value(out, "k (interp. from input)", h.k, 3, PY_Unit::Subgrade_Modulus);
    if (full) {
        Add_PY_Slope_Angles(out, s);
        Add_PY_Direction(out);
    }
    Add_PY_Value(out, "x/B ratio", h.H / s.b, 3);
    Add_PY_Value(out, "A parameter = fn(x/B)", v.r.A, 5);
    Add_PY_Value(out, "B parameter = fn(x/B)", v.r.B, 5);
    Add_PY_Value(out, "ym = b/60", k.y_m, 5, PY_Unit::Length);
    Add_PY_Value(out, "yu = 3b/80", k.y_u, 5, PY_Unit::Length);
    Add_PY_Value(out, "Pu,phi", v.r.Pu_phi, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(out, "Pu,c", v.Pu_c, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(out, "Pm = 1.5 Pu,phi + 1.0 Pu,c", k.Pm, 3, PY_Unit::Force_Per_Length);
    Add_PY_Value(out, "Pu = A Pu,phi", k.Pu, 3, PY_Unit::Force_Per_Length);
    // A curve without a shape must stop here, since its type 0 would fall into the last branch
    // below and be described as bi-linear.
    if (!full) return;
    if (k.type == 1) {
        Add_PY_Text(out, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        Add_PY_Value(out, "Slope m from point m to point u", k.m, 3);
        Add_PY_Value(out, "Parabola exponent n", k.n, 3);
        Add_PY_Value(out, "S", k.S, 5);
        Add_PY_Value(out, "yk", k.yk, 5, PY_Unit::Length);
        Add_PY_Value(out, "Pk", k.kz * k.yk, 3, PY_Unit::Force_Per_Length);
    } else if (k.type == 2) {
        Add_PY_Text(out, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        Add_PY_Value(out, "Ymu", k.Ymu, 5, PY_Unit::Length);
        Add_PY_Value(out, "Pmu", k.Pmu, 5, PY_Unit::Force_Per_Length);
    } else {
        Add_PY_Text(out, "This is a type 3 (bi-linear) curve with Yu < Yur.");
        Add_PY_Value(out, "Yur", k.Yur, 5, PY_Unit::Length);
        Add_PY_Value(out, "Pur", k.Pu, 5, PY_Unit::Force_Per_Length);
    }
    Add_PY_Multipliers(out, s, 5);
    Set_PY_Plot_Labels(out, s, "Cemented silt", "cemented c-phi");
}

}  // namespace

// The order of the checks decides which error is reported when several inputs are wrong. The kept
// curve is unnamed because nothing is carried over from one call to the next.
void PY_Cemented_Silt(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve&, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    PY_Status& status = curve.status;
    const double c = p.c;
    // A zero cohesion is accepted at the top of the layer only; a negative
    // one nowhere.
    if ((c < 1e-10 && s.xv > s.layer_top) || c < 0.0) {
        status.error = PY_Error::Cemented_Silt_Cohesion;
        status.value = c;
        return;
    }
    // Written as a negated comparison so that a NaN angle is rejected too.
    if (!(Sand_Wedge_From_Degrees(p.phi).phi >= 1e-10)) {
        status.error = PY_Error::Cemented_Silt_Friction_Angle;
        return;
    }
    if (!Clay_Width_And_Unit_Weight_Fit(s, status)) return;
    // The sign of k_top, not of k, decides whether the default is wanted. If no default exists, k
    // takes the non-positive k_top and the next check rejects it, reporting that value.
    double k = p.k;
    // Generic units have no default table.
    if (p.k_top <= 0.0 && !Cemented_Silt_Default_k(c, s.gamma, p.phi, s.cyclic, s.units, k)) k = p.k_top;
    if (!(k > 0.0)) {
        status.error = PY_Error::Clay_Subgrade_Modulus;
        status.value = k;
        return;
    }

    Heading_Values h;
    h.z = s.z0;
    h.H = Clay_Equivalent_Depth(Clay_Equivalent_Depth_At(s));
    h.c = c;
    h.phi = p.phi;
    h.k = k;
    const Cemented_Silt_Values v = Build_Cemented_Silt_Curve(p.phi, c, s.gamma, s.b, h.z, h.H, k, s.net_slope,
                                                             s.direction, p.J, s.cyclic);
    switch (v.fault) {
        case Cemented_Silt_Fault::None: break;
        case Cemented_Silt_Fault::Slope_Above_Friction_Angle:
            status.error = PY_Error::Cemented_Silt_Slope_Above_Friction_Angle;
            status.value = p.phi;
            return;
        case Cemented_Silt_Fault::Slope_Equal_To_Friction_Angle:
            status.error = PY_Error::Cemented_Silt_Slope_At_Friction_Angle;
            return;
        case Cemented_Silt_Fault::No_Shape:
            status.error = PY_Error::Cemented_Silt_No_Shape;
            // Its message shows the values the shape was sought from.
            Cemented_Silt_Heading(s, h, v, false, curve.heading);
            // Points into the curve itself, so the status is good only as long as this curve
            // object lives and keeps its heading.
            status.heading = &curve.heading;
            return;
    }
    if (s.want == PY_Want::Modulus) {
        // The curve is entered with y / ym and its resistance scaled by pm. For |y| = 0.6, ym = 2,
        // pm = 0.5 and p(0.3) = 600, the secant modulus is 0.5 * 600 / 0.6 = 500. Near zero
        // deflection the quotient would be 0/0, so kz is used.
        const double y = std::fabs(s.y) / s.ym;
        curve.Es = y >= 1e-14 ? s.pm * Cemented_Silt_p(v.curve, y) / (y * s.ym) : v.curve.kz;
        curve.has_modulus = true;
        return;
    }
    Set_PY_Points(
        curve, s.pm, s.ym, [&v](int j) { return Cemented_Silt_Deflection(v.curve, j); },
        [&v](double y) { return Cemented_Silt_p(v.curve, y); });
    if (s.want == PY_Want::Block) Cemented_Silt_Heading(s, h, v, true, curve.heading);
}

}  // namespace korva
