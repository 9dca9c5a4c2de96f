// Equivalent depth of a Reese sand layer below soft clay, against an
// integration of the published Reese et al. (1974) ultimate resistance done
// here, independently of the correction's own march.
#include <gtest/gtest.h>

#include <cmath>

#include "soil_setup.h"

namespace {

using namespace korva_test;

// US units, b = 24 in, ground at the pile head.
// Layer 1: soft clay 0..120 in, c = 2 psi, gamma' = 0.03 pci: its resistance
//   integral is 144 x 120 + 0.86 x 120^2 = 29664 lb (clay over sand keeps
//   the clay's own cohesion at the interface).
// Layer 2: Reese sand 120..600 in, phi = 30 deg, gamma' = 0.03 pci.
void Set_Sand_Below_Clay(bool cyclic) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 600.0);
    Layer_Values a;
    a.code = 1;
    a.top = 0.0;
    a.bottom = 120.0;
    a.c_top = a.c_bottom = 2.0;
    a.gamma_top = a.gamma_bottom = 0.03;
    a.eps50_top = a.eps50_bottom = 0.02;
    Set_Layer(1, a);
    Layer_Values s;
    s.code = 6;
    s.top = 120.0;
    s.bottom = 600.0;
    s.gamma_top = s.gamma_bottom = 0.03;
    s.phi_top = s.phi_bottom = 30.0;
    Set_Layer(2, s);
    korva::option_flags.UseLayeringCorrection = true;
    korva::option_flags.b_Cyclic = cyclic;
}

// Reese sand column, phi = 30 deg: alpha = 15, beta = 60 deg, K0 = 0.4,
// Ka = tan^2 30 = 1/3. The wedge
//   pst = gamma z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//          + tan(beta) (b + z tan(beta) tan(alpha)) / tan(beta - phi)
//          + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b]
//       = 0.03 z (64 + 1.9114765 z),
// the flow psd = b gamma z [Ka (tan^8 beta - 1) + K0 tan(phi) tan^4 beta]
//       = 20.696 z, larger than the wedge down to z = 327 in, so the wedge
// governs; times the static or cyclic factor A of Reese's fit at z/b.
double Column_Resistance(double z, bool cyclic) {
    const double d = 3.141592653589793 / 180.0;
    const double phi = 30.0 * d, a = 15.0 * d, be = 60.0 * d, K0 = 0.4, Ka = 1.0 / 3.0, b = 24.0, g = 0.03;
    const double pst = g * z *
                       (K0 * z * std::tan(phi) * std::sin(be) / (std::tan(be - phi) * std::cos(a)) +
                        std::tan(be) * (b + z * std::tan(be) * std::tan(a)) / std::tan(be - phi) +
                        K0 * z * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)) - Ka * b);
    const double x = z / b;
    double A;
    if (x > 4.5)
        A = 0.88;
    else if (!cyclic)
        A = ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231;
    else
        A = (((0.085777777176 - 0.006414918343 * x) * x - 0.39451281907) * x + 0.66530380578) * x + 0.69106991751;
    return A * pst;
}

// Depth at which the integral of the column from the ground reaches F, by
// Simpson's rule on a fine grid.
double Depth_Matching(double F, bool cyclic) {
    const double h = 1e-3;
    double z = 0.0, sum = 0.0;
    while (true) {
        const double piece = h / 6.0 *
                             (Column_Resistance(z, cyclic) + 4.0 * Column_Resistance(z + h / 2, cyclic) +
                              Column_Resistance(z + h, cyclic));
        if (sum + piece >= F) return z + h * (F - sum) / piece;
        sum += piece;
        z += h;
    }
}

TEST(LayeringCorrection, ReeseSandBelowSoftClayMatchesTheIntegratedWedge) {
    for (bool cyclic : {false, true}) {
        Set_Sand_Below_Clay(cyclic);
        Capture([] { korva::Compute_Layering_Corrections(); });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
        // Cyclic clay: x_r = 6 c b / (b gamma' + c J) = 288 / 1.72 = 167.44 in,
        // deeper than the layer, so pu = 0.7211248 (144 + 1.72 z) z / x_r and
        // the integral over 0..120 is 0.7211248 / x_r x (72 x 120^2 + 1.72 x
        // 120^3 / 3) = 0.7211248 x 1.72 / 288 x 2027520 = 8731.98 lb.
        const double F = korva::layering_correction_data.F0_Integral(1);
        const double F_expected = cyclic ? 0.7211247851537042 * 1.72 / 288.0 * 2027520.0 : 29664.0;
        EXPECT_NEAR(F, F_expected, 1e-6);
        // One-centimetre steps with straight-line segments: within 0.01 in.
        EXPECT_NEAR(korva::layering_correction_data.XEquivalentDepth(2), Depth_Matching(F, cyclic), 0.01)
            << (cyclic ? "cyclic" : "static");
    }
}

}  // namespace
