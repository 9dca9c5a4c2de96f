// Ultimate lateral resistance of a sand column: the wedge near the surface
// and the flow around the pile at depth, shared by the sand criteria and the
// layering correction.
#include <algorithm>
#include <cmath>

#include "soil/sand_resistance.h"

namespace korva {

namespace {
constexpr double kDegrees = 3.141592653589793 / 180.0;
}

Sand_Wedge Sand_Wedge_From_Degrees(double phi_degrees) {
    Sand_Wedge w;
    w.phi = phi_degrees * kDegrees;
    w.alpha = w.phi / 2.0;
    w.beta = 45.0 * kDegrees + w.phi / 2.0;
    w.K0 = 0.4;
    const double ta = std::tan(45.0 * kDegrees - w.phi / 2.0);
    w.Ka = ta * ta;
    const double tb = std::tan(w.beta);
    w.Kp = tb * tb;
    return w;
}

Sand_Wedge_Factors Level_Ground_Factors(const Sand_Wedge& w) {
    Sand_Wedge_Factors f;
    f.Ka = w.Ka;
    return f;
}

double Sand_Wedge_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, double gamma, double b, double H) {
    const double tphi = std::tan(w.phi), tb = std::tan(w.beta), ta = std::tan(w.alpha);
    const double sb = std::sin(w.beta), tbp = std::tan(w.beta - w.phi);
    return gamma * H *
           (f.h * w.K0 * H * tphi * sb / (tbp * std::cos(w.alpha)) +
            tb / tbp * (f.g1 * b + f.g2 * f.g2 * H * tb * ta) + f.h * w.K0 * H * tb * (tphi * sb - ta) - f.Ka * b);
}

double Reese_Sand_Shallow(const Sand_Wedge& w, double gamma, double b, double z) {
    return Sand_Wedge_Resistance(w, Level_Ground_Factors(w), gamma, b, z);
}

double Reese_Sand_Deep(const Sand_Wedge& w, double gamma, double b, double z) {
    const double tb = std::tan(w.beta);
    const double tb4 = tb * tb * tb * tb;
    return b * gamma * z * (w.Ka * (tb4 * tb4 - 1.0) + w.K0 * std::tan(w.phi) * tb4);
}

void API_Sand_Coefficients(const Sand_Wedge& w, double& C1, double& C2, double& C3) {
    const double tphi = std::tan(w.phi), tb = std::tan(w.beta), ta = std::tan(w.alpha);
    C1 = tb * (w.Kp * ta + w.K0 * (tphi * std::sin(w.beta) * (1.0 / std::cos(w.alpha) + 1.0) - ta));
    C2 = w.Kp - w.Ka;
    C3 = w.Kp * w.Kp * (w.Kp + w.K0 * tphi) - w.Ka;
}

Sand_Resistance Reese_Sand_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, double gamma, double b,
                                      double H, double z) {
    Sand_Resistance r;
    r.deep = Reese_Sand_Deep(w, gamma, b, z);
    r.shallow = f.flow_only ? r.deep : Sand_Wedge_Resistance(w, f, gamma, b, H);
    r.governing = std::min(r.shallow, r.deep);
    return r;
}

Sand_Resistance API_Sand_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, bool sloping, double gamma,
                                    double b, double H, double z) {
    Sand_Resistance r;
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
