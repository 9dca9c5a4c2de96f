/*
 * Gives the ultimate lateral resistance per unit length of clay and cemented silt, from the
 * arguments and constant tables alone. Each law takes the smaller of a shallow value that grows
 * with depth and a deep flow-around value. The stiff clay with free water then scales that minimum
 * into static and cyclic residuals, while the cemented silt multiplies it by a coefficient read at
 * H / b.
 */
#include "soil/clay_silt_resistance.h"

#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "soil/soil_lookups.h"

namespace korva {

namespace {

// Sand coefficient B (reported by cemented silt, it scales no resistance).
constexpr double kSandBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr double kSandBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

}  // namespace

double Matlock_Shallow_Resistance(double c, double gamma, double J, double b, double z) {
    return gamma * z * b + 3.0 * c * b + J * c * z;
}

double Matlock_Ultimate_Resistance(double c, double gamma, double J, double b, double z, double F) {
    // With F = 1 this starts at 3 c b at the surface and reaches the 9 c b limit at z = 6 c b /
    // (gamma b + J c).
    return std::min(F * Matlock_Shallow_Resistance(c, gamma, J, b, z), 9.0 * c * b);
}

Stiff_Clay_Free_Water_Resistance Stiff_Clay_Free_Water_Ultimate(double ca, double c, double gamma, double b, double z,
                                                                double F) {
    Stiff_Clay_Free_Water_Resistance r;
    // A width of zero or less leaves every result at zero, and z / b below is never formed.
    if (!(b > 0.0)) return r;
    r.pct = F * (2.0 * ca * b + gamma * b * z + 2.83 * ca * z);
    r.pcd = 11.0 * c * b;
    r.pc = std::min(r.pct, r.pcd);
    r.As = fn_As_Stiff_Clay(z / b);
    r.Ac = fn_Ac_Stiff_Clay(z / b);
    // The static curve ends at 0.5 pc sqrt(6 As) - 0.75 As pc - 0.411 pc; the
    // cyclic one at 0.936 Ac pc - 0.102 pc yp / y50 with yp = 4.1 As y50.
    r.pu_static = r.pc * (0.5 * std::sqrt(6.0 * r.As) - 0.75 * r.As - 0.411);
    r.pu_cyclic = r.pc * (0.936 * r.Ac - 0.102 * 4.1 * r.As);
    return r;
}

Cemented_Silt_Resistance Cemented_Silt_Ultimate(const Sand_Wedge& w, double Ka_slope, double gamma, double b,
                                                double z_front, double H, double z_deep, double t, double F,
                                                bool cyclic) {
    Cemented_Silt_Resistance r;
    if (!(b > 0.0)) return r;
    r.A = fn_Table_10_Interpolate(H, b, cyclic ? kSandACyclic : kSandAStatic, kTableDepthRatios);
    r.B = fn_Table_10_Interpolate(H, b, cyclic ? kSandBCyclic : kSandBStatic, kTableDepthRatios);
    r.Psd = Reese_Sand_Deep(w, gamma, b, z_deep);
    if (F > 1e-20) {
        const double ratio = t / F;
        // Level ground has t = 0 and F = 1, so h = g = 1 and the plain wedge remains; t = 0.2 with
        // F = 0.8 gives ratio 0.25, h = 0.875 and g = 1.25.
        const double h = 4.0 * ratio * ratio * ratio - 3.0 * ratio * ratio + 1.0;
        const double g = 1.0 / F;
        const double tphi = korva::tan(w.phi), tb = korva::tan(w.beta), ta = korva::tan(w.alpha);
        const double sb = korva::sin(w.beta), tbp = korva::tan(w.beta - w.phi);
        r.Pst = gamma * z_front *
                (h * w.K0 * H * tphi * sb / (tbp * korva::cos(w.alpha)) + g * (tb / tbp) * (b + g * H * tb * ta) +
                 h * w.K0 * H * tb * (tphi * sb - ta) - Ka_slope * b);
    } else {
        // The wedge has no value on this side of a steep slope.
        r.Pst = r.Psd;
    }
    r.Pu_phi = std::min(r.Pst, r.Psd);
    r.Pu = r.A * r.Pu_phi;
    return r;
}

}  // namespace korva
