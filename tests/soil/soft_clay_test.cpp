// Soft clay p-y curves (Matlock, 1970) against values worked by hand from the
// published equations:
//   pu = min(3 + gamma' z / c + J z / b, 9) c b,   y50 = 2.5 eps50 b,
//   static:  p = 0.5 pu (y / y50)^(1/3) up to 8 y50, then pu;
//   cyclic:  the same up to 3 y50; beyond, pc = 0.72 pu where z >= Xr, else a
//            straight fall from pc at 3 y50 to pc z / Xr at 15 y50, then flat;
//            Xr = 6 c b / (gamma' b + J c) (at least 2.5 b).
// The secant modulus at a node is p / y.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_print_block.h"
#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

// The same soil in SI units: b = 0.6096 m, c = 3 psi = 20.68427 kPa,
// gamma' = 0.02 pci = 5.42894 kN/m3, layer 0..30.48 m.
void Set_SI_Soft_Clay() {
    Reset_Soil_Records(2);
    Set_Plain_Pile(0.6096, 30.48);
    Layer_Values v;
    v.code = 1;
    v.top = 0.0;
    v.bottom = 30.48;
    v.c_top = v.c_bottom = 3.0 * 6.894757293168361;
    v.gamma_top = v.gamma_bottom = 0.02 * 271.4471375263677;
    v.eps50_top = v.eps50_bottom = 0.01;
    Set_Layer(1, v);
}

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

TEST(SoftClay, StaticSecantModuliMatchHandWorkedCurve) {
    Set_US_Soft_Clay();
    // y50 = 2.5 x 0.01 x 24 = 0.6 in.
    // z = 60:  Np = 3 + 0.02x60/3 + 0.5x60/24 = 4.65, pu = 4.65x3x24 = 334.8 lb/in
    //   y = 0.6 (y50):    p = 0.5x334.8 = 167.4            Es = 279.0
    //   y = 3.0 (5 y50):  p = 167.4 x 5^(1/3) = 286.24997   Es = 95.416658
    //   y = 6.0 (10 y50): beyond 8 y50, p = pu = 334.8      Es = 55.8
    // z = 120: Np = 3 + 0.8 + 2.5 = 6.3, pu = 453.6
    //   y = 1.2 (2 y50):  p = 226.8 x 2^(1/3) = 285.75009   Es = 238.125078
    // z = 240: Np = 3 + 1.6 + 5 = 9.6 > 9, pu = 9x3x24 = 648
    //   y = 0.6:          p = 324                          Es = 540.0
    Set_Nodes({60.0, 60.0, 60.0, 120.0, 240.0}, {0.6, 3.0, 6.0, 1.2, 0.6});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 279.0, 1e-9);
    EXPECT_NEAR(Es(2), 95.41665782455969, 1e-9);
    EXPECT_NEAR(Es(3), 55.8, 1e-9);
    EXPECT_NEAR(Es(4), 238.125078430131, 1e-9);
    EXPECT_NEAR(Es(5), 540.0, 1e-9);
}

TEST(SoftClay, CyclicSecantModuliMatchHandWorkedCurve) {
    Set_US_Soft_Clay();
    korva::option_flags.b_Cyclic = true;
    // Xr = 6x24x3 / (0.5x3 + 0.02x24) = 432 / 1.98 = 218.18 in (> 2.5 b = 60).
    // z = 60 < Xr: pu = 334.8, pc = 0.7211248 pu = 241.43258, p15 = pc x 60/Xr = 66.39396
    //   y = 0.6 (below 3 y50): static curve, 167.4          Es = 279.0
    //   y = 5.4 (9 y50): p = pc + (p15 - pc)(5.4 - 1.8)/7.2 = 153.91327   Es = 28.502457
    //   y = 12 (20 y50, beyond 15 y50): p = p15 = 66.39396  Es = 5.532830
    // z = 240 >= Xr: pu = 648, y = 6 (10 y50): p = pc = 467.28886        Es = 77.881477
    Set_Nodes({60.0, 60.0, 60.0, 240.0}, {0.6, 5.4, 12.0, 6.0});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 279.0, 1e-9);
    EXPECT_NEAR(Es(2), 28.502457133200156, 1e-9);
    EXPECT_NEAR(Es(3), 5.532829914091796, 1e-9);
    EXPECT_NEAR(Es(4), 77.88147679660004, 1e-9);
}

TEST(SoftClay, SmallDeflectionModulusIsTangentOfCubeRootCurve) {
    Set_US_Soft_Clay();
    // Below 1e-5 y50 the modulus is the tangent of 0.5 pu (y/y50)^(1/3) at
    // y = 1e-5 y50: (1/6) pu / y50 x (1e-5)^(-2/3) = 359.0724 x 334.8 / 0.6.
    Set_Nodes({60.0}, {0.0});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    const double tangent = (1.0 / 6.0) * std::pow(1e-5, -2.0 / 3.0) * 334.8 / 0.6;
    EXPECT_NEAR(Es(1), tangent, 1e-6 * tangent);
}

// The same soil and pile analysed in US and in SI units must give the same
// physical modulus: 1 lb/in2 = 6.894757 kPa.
TEST(SoftClay, ModulusAgreesAcrossUnitSystems) {
    Set_US_Soft_Clay();
    Set_Nodes({60.0, 60.0}, {0.0, 0.6});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    const double us_small = Es(1), us_secant = Es(2);

    Set_SI_Soft_Clay();
    Set_Nodes({1.524, 1.524}, {0.0, 0.01524});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), us_small * 6.894757293168361, 1e-6 * Es(1));
    EXPECT_NEAR(Es(2), 279.0 * 6.894757293168361, 1e-6 * Es(2));
    EXPECT_NEAR(us_secant, 279.0, 1e-9);
}

TEST(SoftClay, PrintedStaticCurveFollowsCubeRootLaw) {
    Set_US_Soft_Clay();
    // Printed deflections y_k = y50 (2(k-1)/15)^3, so p_k = 0.5 pu 2(k-1)/15
    // exactly; y_16 = 8 y50 reaches pu and y_17 = 8.5 y50 stays there.
    Set_Nodes({60.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 60.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 60.0;
    const Captured out = Capture([] { korva::Compute_PY_Soft_Clay(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(static_cast<int>(out.report.size()), heading + 19);
    // k = 1: y = 0, p = 0.
    EXPECT_EQ(out.report[heading + 2], "       0.00000           0.00000");
    // k = 2: y = 0.6 x (2/15)^3 = 0.00142222 in, p = 0.5 x 334.8 x 2/15 = 22.32.
    EXPECT_EQ(out.report[heading + 3], "       0.00142          22.32000");
    // k = 9: y = 0.6 x (16/15)^3 = 0.72818 in, p = 167.4 x 16/15 = 178.56.
    EXPECT_EQ(out.report[heading + 10], "       0.72818         178.56000");
    // k = 16: y = 8 y50 = 4.8 in, p = pu = 334.8; k = 17: 5.1 in, 334.8.
    EXPECT_EQ(out.report[heading + 17], "       4.80000         334.80000");
    EXPECT_EQ(out.report[heading + 18], "       5.10000         334.80000");
    EXPECT_NE(Find_Line(out.report, Label_Line("Static pu_s for flat ground", "     334.800 lb/in")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Static pu_d for flat ground", "     648.000 lb/in")), -1);
}

TEST(SoftClay, ZeroCohesionBelowTheLayerTopIsInputError12) {
    Set_US_Soft_Clay();
    korva::soil_property_profiles.SoilCu(2) = 0.0;  // c falls to 0 at the bottom
    Set_Nodes({0.0, 1200.0}, {0.0, 0.0});
    const Captured out = Capture([] { korva::Compute_PY_Soft_Clay(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 112);
    EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 12 ****"), -1);
}

TEST(SoftClay, ZeroCohesionAtTheLayerTopGivesZeroModulusWithoutNaN) {
    Set_US_Soft_Clay();
    korva::soil_property_profiles.SoilCu(1) = 0.0;
    Set_Nodes({0.0}, {0.0});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(Es(1), 0.0);
}

TEST(SoftClay, SlopeOf45DegreesOrMoreIsAnInputError) {
    Set_US_Soft_Clay();
    korva::pile_geometry.NetSlopeAngle = 3.141592653589793 / 4.0;
    Set_Nodes({60.0}, {0.6});
    const Captured out = Capture([] { korva::Compute_PY_Soft_Clay(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
    EXPECT_FALSE(std::isinf(Es(1)));
}

TEST(SoftClay, NegativeUnitWeightIsAnInputErrorNotANaN) {
    Set_US_Soft_Clay();
    korva::soil_property_profiles.SoilGamma(1) = korva::soil_property_profiles.SoilGamma(2) = -0.02;
    Set_Nodes({60.0}, {0.6});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

TEST(SoftClay, ZeroPileWidthIsAnInputErrorNotANaN) {
    Set_US_Soft_Clay();
    Set_Plain_Pile(0.0, 1200.0);
    Set_Nodes({60.0}, {0.6});
    Capture([] { korva::Compute_PY_Soft_Clay(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

}  // namespace
