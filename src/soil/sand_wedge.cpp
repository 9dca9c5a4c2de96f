// Ultimate lateral resistance of a sand column: the wedge near the surface
// and the flow around the pile at depth, shared by the sand criteria and the
// layering correction.
#include <cmath>

#include "soil/layering_correction.h"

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

double Reese_Sand_Shallow(const Sand_Wedge& w, double gamma, double b, double z) {
    const double tphi = std::tan(w.phi), tb = std::tan(w.beta), ta = std::tan(w.alpha);
    const double sb = std::sin(w.beta), tbp = std::tan(w.beta - w.phi);
    return gamma * z *
           (w.K0 * z * tphi * sb / (tbp * std::cos(w.alpha)) + tb * (b + z * tb * ta) / tbp +
            w.K0 * z * tb * (tphi * sb - ta) - w.Ka * b);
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

}  // namespace korva
