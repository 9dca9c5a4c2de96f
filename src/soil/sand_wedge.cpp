// Ultimate lateral resistance of a sand column: the wedge near the surface
// and the flow around the pile at depth, shared by the sand criteria and the
// layering correction.
#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "common/same_bits.h"
#include "soil/sand_resistance.h"

namespace korva {

namespace {
constexpr double kDegrees = 3.141592653589793 / 180.0;

// The functions of the wedge's angles. A sand layer asks for the same
// friction angle at node after node and pass after pass, so the last angles
// and their functions are kept.
struct Wedge_Trig {
    double phi = 0.0, alpha = 0.0, beta = 0.0;
    double tphi = 0.0, tb = 0.0, ta = 0.0, sb = 0.0, tbp = 0.0, ca = 0.0;
    bool set = false;
};

// Returns the one kept entry, recomputed when an angle differs in a single bit; K0, Ka and Kp are
// not compared because nothing kept depends on them. The reference is to static storage that the
// next call with other angles overwrites, so finish reading it before asking for another wedge.
const Wedge_Trig& Trig_Of(const Sand_Wedge& w) {
    static Wedge_Trig t;
    if (t.set && Same_Bits(t.phi, w.phi) && Same_Bits(t.alpha, w.alpha) && Same_Bits(t.beta, w.beta)) return t;
    t.phi = w.phi;
    t.alpha = w.alpha;
    t.beta = w.beta;
    t.tphi = korva::tan(w.phi);
    t.tb = korva::tan(w.beta);
    t.ta = korva::tan(w.alpha);
    t.sb = korva::sin(w.beta);
    t.tbp = korva::tan(w.beta - w.phi);
    t.ca = korva::cos(w.alpha);
    t.set = true;
    return t;
}

// At 30 degrees alpha is 15 and beta 60 degrees, so Ka = tan^2 30 = 1/3 and Kp = tan^2 60 = 3, its
// reciprocal.
Sand_Wedge Wedge_Of(double phi_degrees) {
    Sand_Wedge w;
    w.phi = phi_degrees * kDegrees;
    w.alpha = w.phi / 2.0;
    w.beta = 45.0 * kDegrees + w.phi / 2.0;
    w.K0 = 0.4;
    const double ta = korva::tan(45.0 * kDegrees - w.phi / 2.0);
    w.Ka = ta * ta;
    const double tb = korva::tan(w.beta);
    w.Kp = tb * tb;
    return w;
}

}  // namespace

Sand_Wedge Sand_Wedge_From_Degrees(double phi_degrees) {
    static double last_degrees = 0.0;
    static Sand_Wedge last;
    // Without this flag a first call with 0 degrees would match the initial 0.0 and return a wedge
    // whose Kp is still 0 instead of 1.
    static bool set = false;
    // Compared bit for bit: the same bits give the same wedge, and -0.0
    // stays apart from 0.0.
    if (!set || !Same_Bits(last_degrees, phi_degrees)) {
        last = Wedge_Of(phi_degrees);
        last_degrees = phi_degrees;
        set = true;
    }
    return last;
}

Sand_Wedge_Factors Level_Ground_Factors(const Sand_Wedge& w) {
    Sand_Wedge_Factors f;
    f.Ka = w.Ka;
    return f;
}

Sloping_Ground_Ka Sloping_Ground_Active_Coefficient(const Sand_Wedge& w, double T) {
    Sloping_Ground_Ka s;
    const double cT = korva::cos(T), cphi = korva::cos(w.phi);
    s.D = cT * cT - cphi * cphi;
    // Needs T no steeper than phi: beyond it D is negative and the square root is not a number. At
    // T = phi, D is 0 and Ka becomes cos T, 0.866 for 30 degrees.
    s.Ka = T > 1e-10 ? cT * (cT - std::sqrt(s.D)) / (cT + std::sqrt(s.D)) : w.Ka;
    return s;
}

Sand_Wedge_Factors Sloping_Wedge_Factors(const Sand_Wedge& w, double Ka_slope, double T, bool with_slope,
                                         bool g2_follows_g1) {
    Sand_Wedge_Factors f;
    f.Ka = Ka_slope;
    const double t = korva::tan(T) * korva::tan(w.beta);
    // For t = 0.5 with the slope, F = 1.5 and r = 1/3, giving h = 0.815 and g = 0.667; against it
    // F = 0.5, giving h = 3 and g1 = 3. At t = 0 both directions give F = 1 and factors of 1, the
    // level wedge.
    const double F = with_slope ? 1.0 + t : 1.0 - t;
    if (F > 1e-20) {
        if (F > 1.0) {
            const double r = t / F;
            f.h = 4.0 * r * r * r - 3.0 * r * r + 1.0;
            f.g1 = f.g2 = 1.0 / F;
        } else {
            f.h = 1.0 + 3.0 * t / (F * (1.0 + t));
            f.g1 = (1.0 + t) / F;
            f.g2 = g2_follows_g1 ? f.g1 : 1.0;
        }
    }
    // At F of 1e-20 or less the divisions above are skipped and the factors stay 1, so callers
    // must test this flag before using them.
    f.flow_only = F <= 1e-10 && T > 1e-10;
    return f;
}

double Sand_Wedge_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, double gamma, double b, double H) {
    const Wedge_Trig& t = Trig_Of(w);
    const double tphi = t.tphi, tb = t.tb, ta = t.ta, sb = t.sb, tbp = t.tbp;
    // On level ground tb / tbp equals Kp, so the terms in b add up to (Kp - Ka) b. The wedge term
    // grows with H squared and the width term with H, and both vanish at the surface.
    return gamma * H *
           (f.h * w.K0 * H * tphi * sb / (tbp * t.ca) + tb / tbp * (f.g1 * b + f.g2 * f.g2 * H * tb * ta) +
            f.h * w.K0 * H * tb * (tphi * sb - ta) - f.Ka * b);
}

double Reese_Sand_Shallow(const Sand_Wedge& w, double gamma, double b, double z) {
    return Sand_Wedge_Resistance(w, Level_Ground_Factors(w), gamma, b, z);
}

double Reese_Sand_Deep(const Sand_Wedge& w, double gamma, double b, double z) {
    const Wedge_Trig& t = Trig_Of(w);
    const double tb = t.tb;
    const double tb4 = tb * tb * tb * tb;
    return b * gamma * z * (w.Ka * (tb4 * tb4 - 1.0) + w.K0 * t.tphi * tb4);
}

// For angles from Sand_Wedge_From_Degrees these are the level wedge and flow expressions
// rearranged: C1 H + C2 b is the bracket of Sand_Wedge_Resistance with factors of 1, and C3 the
// bracket of Reese_Sand_Deep. At 30 degrees C1 is about 1.91, C2 2.67 and C3 28.7.
void API_Sand_Coefficients(const Sand_Wedge& w, double& C1, double& C2, double& C3) {
    const Wedge_Trig& t = Trig_Of(w);
    const double tphi = t.tphi, tb = t.tb, ta = t.ta;
    C1 = tb * (w.Kp * ta + w.K0 * (tphi * t.sb * (1.0 / t.ca + 1.0) - ta));
    C2 = w.Kp - w.Ka;
    C3 = w.Kp * w.Kp * (w.Kp + w.K0 * tphi) - w.Ka;
}

Sand_Resistance Reese_Sand_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, double gamma, double b,
                                      double H, double z) {
    Sand_Resistance r;
    r.deep = Reese_Sand_Deep(w, gamma, b, z);
    // Where no wedge can form the two values are equal, so the flow value governs whatever H is.
    r.shallow = f.flow_only ? r.deep : Sand_Wedge_Resistance(w, f, gamma, b, H);
    r.governing = std::min(r.shallow, r.deep);
    return r;
}

Sand_Resistance API_Sand_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, bool sloping, double gamma,
                                    double b, double H, double z) {
    Sand_Resistance r;
    // The level branch never reads f, so slope factors passed with `sloping` false have no effect.
    if (!sloping) {
        double C1 = 0.0, C2 = 0.0, C3 = 0.0;
        API_Sand_Coefficients(w, C1, C2, C3);
        r.shallow = (C1 * H + C2 * b) * gamma * H;
        r.deep = C3 * b * gamma * z;
    } else {
        r.deep = Reese_Sand_Deep(w, gamma, b, z);
        r.shallow = f.flow_only ? r.deep : Sand_Wedge_Resistance(w, f, gamma, b, H);
    }
    r.governing = std::min(r.shallow, r.deep);
    return r;
}

}  // namespace korva
