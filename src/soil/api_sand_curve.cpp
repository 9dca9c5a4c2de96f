// Sand p-y curves of the API recommendations: the API shallow and deep
// resistances on level ground and the sloping-ground wedge of Reese et al.
// otherwise, under a hyperbolic tangent.
#include "soil/api_sand_curve.h"
#include "common/maths.h"

#include <algorithm>
#include <cmath>

namespace korva {

namespace {
constexpr double kPi = 3.141592653589793;
}  // namespace

bool API_Sand_Slope_Too_Steep(double phi_deg, double slope) {
    const double T = std::fabs(slope);
    if (!(T > 1e-10)) return false;
    return Sloping_Ground_Active_Coefficient(Sand_Wedge_From_Degrees(phi_deg), T).D < 1e-10;
}

API_Sand_Curve Build_API_Sand_Curve(const API_Sand_Input& q) {
    API_Sand_Curve c;
    c.w = Sand_Wedge_From_Degrees(q.phi_deg);
    const Sand_Wedge& w = c.w;
    const double T = std::fabs(q.slope);
    const bool sloping = T > 1e-10;
    Sand_Wedge_Factors f = Level_Ground_Factors(w);
    API_Sand_Coefficients(w, c.C1, c.C2, c.C3);
    if (sloping) {
        const Sloping_Ground_Ka s = Sloping_Ground_Active_Coefficient(w, T);
        c.slope_too_steep = s.D < 1e-10;
        if (c.slope_too_steep) return c;
        const bool positive_slope = q.slope > 1e-14;
        f = Sloping_Wedge_Factors(w, s.Ka, T, q.positive_move == positive_slope, false);
        c.C2 = w.Kp - s.Ka;
        c.C3 = w.Kp * w.Kp * (w.Kp + w.K0 * korva::tan(w.phi)) - s.Ka;
    }
    c.r = API_Sand_Resistance(w, f, sloping, q.gamma, q.b, q.H, q.z);
    c.z = q.z;
    c.kz = q.k * q.z;
    if (q.cyclic)
        c.A = 0.9;
    else
        c.A = std::max(0.9, 3.0 - 0.8 * (c.r.shallow <= c.r.deep ? q.H : q.z) / q.b);
    return c;
}

double API_Sand_p(const API_Sand_Curve& c, double y) {
    const double Apu = c.A * c.r.governing;
    if (c.z < 1e-10 || !(Apu > 0.0)) return 0.0;
    return Apu * korva::tanh(c.kz * y / Apu);
}

void API_Sand_Point(const API_Sand_Curve& c, bool us, int j, double& y, double& p) {
    // Sixteen steps to k z y / (A pu) = 2 pi, where tanh is 1 to 1e-5.
    double step;
    if (c.kz > 0.0)
        step = kPi / 8.0 * c.A * c.r.governing / c.kz;
    else
        step = us ? 0.05 : 0.00127;
    y = (j - 1) * step;
    p = API_Sand_p(c, y);
}

API_Sand_Check Check_API_Sand(double phi_deg, double b, double gamma, double k, bool k_defaulted, bool first_point) {
    API_Sand_Check c;
    c.warn_friction_angle = phi_deg < 20.0 || phi_deg > 48.0;
    c.warn_default_k = k_defaulted && (phi_deg < 29.0 || phi_deg > 41.0);
    const double phi = kPi * phi_deg / 180.0;
    // A zero angle at the top of the layer is a surface value, whose curve
    // is zero on level ground.
    if (!first_point && phi < 1e-10)
        c.fault = API_Sand_Fault::Zero_Friction_Angle;
    else if (!(b > 0.0))
        c.fault = API_Sand_Fault::Pile_Width;
    // A k that falls below zero inside the layer would make the whole curve
    // negative.
    else if (k < 0.0)
        c.fault = API_Sand_Fault::Negative_k;
    else if (phi < 0.0 || !(phi_deg < 90.0))
        c.fault = API_Sand_Fault::Friction_Angle;
    else if (gamma < 0.0)
        c.fault = API_Sand_Fault::Unit_Weight;
    return c;
}

}  // namespace korva
