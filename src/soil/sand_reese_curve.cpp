// Sand p-y curves after Reese, Cox and Koop (1974), static and cyclic: an
// initial line k z y, a parabola, a straight line and the ultimate value, with
// the wedge resistance corrected for sloping ground and pile batter and taken
// at the equivalent depth of the layering correction.
#include "soil/sand_reese_curve.h"

#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "common/same_bits.h"
#include "soil/sand_coefficients.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

Reese_Sand_Shape Shape_Of(const Reese_Sand_Curve& k) {
    if (k.Yk < k.Ym && k.Ym < k.Yu) return Reese_Sand_Shape::Normal;
    if (k.Ym < k.Yk && k.Yk < k.Yu) return Reese_Sand_Shape::Tri_Linear;
    if (k.Ym < k.Yu && k.Yu < k.Yk) return Reese_Sand_Shape::Bi_Linear;
    return Reese_Sand_Shape::None;
}

// The 17 printed deflections of the curve's shape. A curve of no shape (Yk
// on Ym or Yu) is printed at even steps up to 1.4 Yu.
double Print_Deflection(const Reese_Sand_Curve& k, double b, int j) {
    switch (k.shape) {
        case Reese_Sand_Shape::Normal:
            if (j == 1) return 0.0;
            if (j <= 12) return k.Yk + (j - 2) * (k.Ym - k.Yk) / 11.0;
            if (j == 13) return k.Ym;
            if (j == 14) return 13.0 * b / 480.0;
            return (j == 15 ? 1.0 : j == 16 ? 1.2 : 1.4) * k.Yu;
        case Reese_Sand_Shape::Tri_Linear: {
            if (j == 1) return 0.0;
            const double s = (k.Pu - k.Pk) / (k.Yu - k.Yk);
            const double Yi = (k.Pu - k.Yu * s) / (k.kz - s);
            if (j <= 14) return Yi + (j - 2) * (k.Yu - Yi) / 13.0;
            return (j == 15 ? 1.0 : j == 16 ? 1.2 : 1.4) * k.Yu;
        }
        case Reese_Sand_Shape::Bi_Linear: {
            // Without an initial slope (k falling to 0 at the layer bottom)
            // the curve is 0 and takes the even steps below.
            if (!(k.kz > 0.0)) break;
            const double yu = k.Pu / k.kz;
            if (j <= 15) return (j - 1) * yu / 14.0;
            return (j == 16 ? 1.2 : 1.4) * yu;
        }
        case Reese_Sand_Shape::None: break;
    }
    return (j - 1) * 1.4 * k.Yu / 16.0;
}

bool Same_Input(const Reese_Sand_Input& a, const Reese_Sand_Input& b) {
    return Same_Bits(a.phi_deg, b.phi_deg) && Same_Bits(a.b, b.b) && Same_Bits(a.gamma, b.gamma) &&
           Same_Bits(a.k, b.k) && Same_Bits(a.H, b.H) && Same_Bits(a.z, b.z) && Same_Bits(a.slope, b.slope) &&
           a.cyclic == b.cyclic && a.positive_move == b.positive_move;
}

}  // namespace

bool Reese_Sand_Moves_Positive(double slope, double d) { return std::fabs(slope) > 1e-15 && d > 1e-14; }

Reese_Sand_Curve Build_Reese_Sand_Curve(const Reese_Sand_Input& q) {
    Reese_Sand_Curve c;
    c.w = Sand_Wedge_From_Degrees(q.phi_deg);
    const Sand_Wedge& w = c.w;
    const double T = std::fabs(q.slope);
    const Sloping_Ground_Ka s = Sloping_Ground_Active_Coefficient(w, T);
    c.slope_too_steep = s.D < 1e-10;
    if (c.slope_too_steep) return c;
    Sand_Wedge_Factors f = Level_Ground_Factors(w);
    f.Ka = s.Ka;
    if (T > 1e-15) {
        const bool positive_slope = q.slope > 1e-14;
        f = Sloping_Wedge_Factors(w, s.Ka, T, q.positive_move == positive_slope, true);
    }
    c.r = Reese_Sand_Resistance(w, f, q.gamma, q.b, q.H, q.z);
    c.A = fn_Table_10_Interpolate(q.H, q.b, q.cyclic ? kSandACyclic : kSandAStatic, kTableDepthRatios);
    c.B = fn_Table_10_Interpolate(q.H, q.b, q.cyclic ? kReeseSandBCyclic : kReeseSandBStatic, kTableDepthRatios);

    c.Ym = q.b / 60.0;
    c.Yu = 3.0 * q.b / 80.0;
    c.Pm = c.B * c.r.governing;
    c.Pu = c.A * c.r.governing;
    c.m = (c.Pu - c.Pm) / (c.Yu - c.Ym);
    c.kz = q.k * q.z;
    // At the ground surface (or where the soil offers nothing) the curve is
    // zero; the parabola needs a positive resistance.
    if (q.z > 0.0 && c.r.governing > 0.0 && c.m > 0.0) {
        c.n = c.Pm / (c.m * c.Ym);
        c.C = c.Pm / korva::pow(c.Ym, 1.0 / c.n);
        c.Yk = korva::pow(c.C / c.kz, c.n / (c.n - 1.0));
        c.Pk = c.C * korva::pow(c.Yk, 1.0 / c.n);
    }
    c.shape = Shape_Of(c);
    return c;
}

const Reese_Sand_Curve& Reese_Sand_Curve_Of(Kept_Reese_Sand_Curve& kept, const Reese_Sand_Input& in) {
    if (kept.kept && Same_Input(kept.input, in)) return kept.curve;
    kept.input = in;
    kept.curve = Build_Reese_Sand_Curve(in);
    kept.kept = !kept.curve.slope_too_steep;
    return kept.curve;
}

double Reese_Sand_p(const Reese_Sand_Curve& k, double y, bool& limited) {
    double p;
    if (y <= k.Yk && y < k.Ym)
        p = k.kz * y;
    else if (y > k.Yu)
        p = k.Pu;
    else if (y > k.Ym)
        p = k.Pm + k.m * (y - k.Ym);
    else
        p = k.n == 0.0 ? 0.0 : k.C * korva::pow(y, 1.0 / k.n);
    limited = p > k.kz * y;
    return std::min(p, k.kz * y);
}

void Reese_Sand_Point(const Reese_Sand_Curve& k, double b, int j, double& y, double& p) {
    y = Print_Deflection(k, b, j);
    bool limited = false;
    p = Reese_Sand_p(k, y, limited);
    if (limited && j == 16 && k.kz > 0.0) {
        y = k.Pu / k.kz;
        p = k.Pu;
    } else if (limited && j == 17 && k.kz > 0.0) {
        y = 1.025 * k.Yu + k.Pu / k.kz;
        p = k.Pu;
    }
}

Reese_Sand_Check Check_Reese_Sand(double phi_deg, double b, double gamma, double k, bool k_defaulted) {
    Reese_Sand_Check c;
    if (kPi * phi_deg / 180.0 < 1e-10) {
        c.fault = Reese_Sand_Fault::Zero_Friction_Angle;
        return c;
    }
    c.warn_friction_angle = phi_deg < 20.0 || phi_deg > 48.0;
    c.warn_default_k = k_defaulted && (phi_deg < 29.0 || phi_deg > 41.0);
    // The wedge and flow expressions divide by the width and lose all
    // meaning at a friction angle of 90 degrees.
    if (!(b > 0.0))
        c.fault = Reese_Sand_Fault::Pile_Width;
    else if (gamma < 0.0)
        c.fault = Reese_Sand_Fault::Unit_Weight;
    else if (!(phi_deg < 90.0))
        c.fault = Reese_Sand_Fault::Friction_Angle;
    // A k that falls below zero inside the layer would turn the initial
    // line, and with it the whole curve, negative.
    else if (k < 0.0)
        c.fault = Reese_Sand_Fault::Negative_k;
    return c;
}

}  // namespace korva
