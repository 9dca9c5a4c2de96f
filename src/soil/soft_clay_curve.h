#pragma once
// The Matlock soft clay curve, shared by the soft clay criterion and its twin
// with a layer's own J: the curve, its memo per node and side, and the steps
// both criteria take from a site to a modulus or printed points. Pure: no
// engine record.
#include <cmath>

#include "common/same_bits.h"
#include "soil/py_site.h"

namespace korva {

struct Soft_Clay_Curve {
    double pu = 0.0;
    double y50 = 0.0;
    double pc = 0.0;   // cyclic peak, 0.72 pu
    double p15 = 0.0;  // cyclic value beyond 15 y50 above the transition depth
    double Eslim = 0.0;
    double z = 0.0;
    double Xr = 0.0;
    bool cyclic = false;
};

// Everything a curve is made of apart from the deflection. The same answers
// give the same curve, so each node keeps its last curve and the answers that
// made it, and the passes of a load case build each curve once.
struct Soft_Clay_Question {
    bool cyclic = false;
    double b = 0.0, c = 0.0, J = 0.0, gamma = 0.0, z = 0.0, F = 1.0, eps50 = 0.0;
};

// The sloping-ground factors of the two directions and the one the curve
// takes from the direction of the deflection (1 on level ground).
struct Soft_Clay_Slope {
    double f_plus = 1.0;
    double f_minus = 1.0;
    double F = 1.0;
    bool sloping = false;
};

struct Kept_Soft_Clay_Curve {
    // Zero until a curve is kept, so that the table of kept curves is
    // zero-filled storage.
    Soft_Clay_Question question{.F = 0.0};
    Soft_Clay_Curve curve;
    bool kept = false;
    // The factors of the last slope angle, which a run keeps throughout.
    double slope_angle = 0.0;
    double f_plus = 0.0;
    double f_minus = 0.0;
    bool slope_kept = false;
};

// The curve the question gives, built afresh and kept.
const Soft_Clay_Curve& Build_Soft_Clay_Curve(Kept_Soft_Clay_Curve& kept, const Soft_Clay_Question& q);

inline bool Same_Soft_Clay_Question(const Soft_Clay_Question& a, const Soft_Clay_Question& b) {
    return a.cyclic == b.cyclic && Same_Bits(a.b, b.b) && Same_Bits(a.c, b.c) && Same_Bits(a.J, b.J) &&
           Same_Bits(a.gamma, b.gamma) && Same_Bits(a.z, b.z) && Same_Bits(a.F, b.F) && Same_Bits(a.eps50, b.eps50);
}

// The curve the question gives, from the kept one when the question is the
// same bit for bit. Inline, as the steps below: they run for every node in
// every pass.
inline const Soft_Clay_Curve& Soft_Clay_Curve_Of(Kept_Soft_Clay_Curve& kept, const Soft_Clay_Question& q) {
    if (kept.kept && Same_Soft_Clay_Question(kept.question, q)) return kept.curve;
    return Build_Soft_Clay_Curve(kept, q);
}

// p at deflection y >= 0: a straight line of slope Eslim below 1e-5 y50, the
// cube-root law to 3 y50, then the static or cyclic continuation.
double Soft_Clay_p(const Soft_Clay_Curve& k, double y);

// Default strain at half the strength, by the strength class (bounds in psf
// converted to the computing units of `units`, the run's unit code). False
// when no class applies (generic units, or a strength that is not a number).
bool Soft_Clay_Default_Epsilon50(int units, double c, double& eps50);

// The strength above which the criteria warn (-3041 US, -3042 SI): the strength
// in the run's units is past the range of soft clay (1250 psf). 0 otherwise.
inline int Soft_Clay_Strength_Warning(const PY_Site& s, double c) {
    if (PY_US_Units(s) && c > 8.680555555555555) return -3041;
    if (PY_SI_Units(s) && c > 59.850323725416665) return -3042;
    return 0;
}

// The factors of the two directions at the site's slope, kept.
void Keep_Soft_Clay_Slope_Factors(const PY_Site& s, Kept_Soft_Clay_Curve& kept);

// The factors at the site (those of the two directions only when sloping or
// printed: a level curve in the solver needs neither).
inline Soft_Clay_Slope Soft_Clay_Slope_Factors(const PY_Site& s, Kept_Soft_Clay_Curve& kept) {
    constexpr double eps = 1e-20;
    Soft_Clay_Slope f;
    f.sloping = std::fabs(s.net_slope) > eps;
    if (!f.sloping && s.want != PY_Want::Block) return f;
    if (!kept.slope_kept || !Same_Bits(kept.slope_angle, s.net_slope)) Keep_Soft_Clay_Slope_Factors(s, kept);
    f.f_plus = kept.f_plus;
    f.f_minus = kept.f_minus;
    if (f.sloping) {
        if (s.direction > eps)
            f.F = f.f_plus;
        else if (s.direction < -eps)
            f.F = f.f_minus;
    }
    return f;
}

// The depth the ultimate resistance is read at: the equivalent depth below
// the first layer while no stop layer lies above, the depth below the first
// layer's top when one of the first two layers lies above the pile head.
inline double Soft_Clay_Equivalent_Depth(const PY_Site& s) {
    double z = s.z0;
    if (s.layer == 1) return z;
    if (s.stop_layers_above == 0 && s.equivalent_top != kNoEquivalentDepth) z = s.xv + s.equivalent_top - s.layer_top;
    const double tolerance = PY_US_Units(s) ? -1e-8 : -2.54e-10;
    if (s.layer1_bottom < tolerance || s.layer2_bottom < tolerance) z = s.xv - s.layer1_top;
    return z;
}

// The rest of both criteria once the curve is built: the modulus at the
// site's deflection (a not-a-number one sets `nan_error`), or the 17 printed
// points. `cyclic_y50`: the cyclic deflections in units of y50, or nullptr
// for the soft clay list (3 y50 ((j-1)/14)^3 to j = 15, then 15 and 16 y50).
void Soft_Clay_Points(const PY_Site& s, const Soft_Clay_Curve& k, const double* cyclic_y50, PY_Curve& curve);
inline void Finish_Soft_Clay_Curve(const PY_Site& s, const Soft_Clay_Curve& k, const double* cyclic_y50,
                                   PY_Error nan_error, PY_Curve& curve) {
    if (s.want != PY_Want::Modulus) return Soft_Clay_Points(s, k, cyclic_y50, curve);
    const double y = std::fabs(s.y) / s.ym;
    const bool limiting = y < 1e-5 * k.y50;
    curve.Es = limiting ? k.Eslim : s.pm * Soft_Clay_p(k, y) / (s.ym * y);
    curve.has_modulus = true;
    if (std::isnan(curve.Es)) {
        curve.status.error = nan_error;
        curve.status.limiting = limiting;
    }
}

// The heading lines both criteria begin with: layer, depths, angles,
// direction of movement and pile diameter.
void Add_Soft_Clay_Heading_Top(PY_Heading& h, const PY_Site& s, double z);
// What the two criteria print differently below the soil's weight and
// strength: labels, decimals and two lines only one of them has.
struct Soft_Clay_Heading_Form {
    int property_decimals;  // of epsilon_50 and J
    const char* J_label;
    bool transition_depth;  // the line of Xr
    const char* pu_s_label;
    const char* pu_d_label;
    bool whole_cycles;  // the count as a whole number without unit, asterisks when too wide
    const char* pu_static_label;
    const char* pu_cyclic_label;
};
inline constexpr Soft_Clay_Heading_Form kSoftClayHeading{4,
                                                         "J (default value)",
                                                         true,
                                                         "Static pu_s for flat ground",
                                                         "Static pu_d for flat ground",
                                                         false,
                                                         "Positive-y, static pu",
                                                         "Positive-y, cyclic pu"};
inline constexpr Soft_Clay_Heading_Form kSoftClayJHeading{3,      "J parameter", false,       "pu_s",
                                                          "pu_d", true,          "pu_static", "pu_cyclic"};
// Those lines: epsilon_50 and J, the ultimate resistances, y50 and the
// multipliers (three decimals), the cycles when cyclic, the sloping-ground
// factors of the two directions and the one taken, and pu.
void Add_Soft_Clay_Heading_Body(PY_Heading& h, const PY_Site& s, const Soft_Clay_Heading_Form& form,
                                const Soft_Clay_Curve& k, const Soft_Clay_Slope& f, double eps50, double J, double pu_s,
                                double pu_d);

}  // namespace korva
