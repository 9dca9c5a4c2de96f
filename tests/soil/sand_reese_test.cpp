// Reese et al. (1974) sand p-y curves against points worked from the
// published equations, with A and B read from Reese's tables at H/b:
//   wedge  Pst = g z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//                + tan(beta) (b + z tan(beta) tan(alpha)) / tan(beta - phi)
//                + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b]
//   flow   Psd = b g z [Ka (tan^8 beta - 1) + K0 tan(phi) tan^4 beta]
//   Ps = min(Pst, Psd); Ym = b/60, Pm = B Ps; Yu = 3b/80, Pu = A Ps;
//   m = (Pu - Pm)/(Yu - Ym), n = Pm/(m Ym), C = Pm / Ym^(1/n),
//   Yk = (C / k z)^(n/(n-1)); p = min(piece, k z y).
#include <gtest/gtest.h>

#include <cmath>

#include "soil_setup.h"

namespace {

using namespace korva_test;

// One sand layer 0..1200 in (US), b = 24 in, gamma' = 0.03 pci, phi = 35 deg,
// k = `k` pci, ground at the pile head.
void Set_US_Sand(double k) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 1200.0);
    Layer_Values v;
    v.code = 6;
    v.top = 0.0;
    v.bottom = 1200.0;
    v.gamma_top = v.gamma_bottom = 0.03;
    v.phi_top = v.phi_bottom = 35.0;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = k;
}

// The same in SI: b = 0.6096 m, gamma' = 8.1434141 kN/m3, k = 40717.07 kN/m3.
void Set_SI_Sand() {
    Reset_Soil_Records(2);
    Set_Plain_Pile(0.6096, 30.48);
    Layer_Values v;
    v.code = 6;
    v.top = 0.0;
    v.bottom = 30.48;
    v.gamma_top = v.gamma_bottom = 0.03 * 271.4471375263677;
    v.phi_top = v.phi_bottom = 35.0;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 150.0 *
                                                                                               271.4471375263677;
}

struct Point {
    double z, y, Es;
};

double Es_At(double z, double y) {
    Set_Nodes({z}, {y});
    Capture([] { korva::Compute_PY_Sand_Reese(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    return korva::pile_node_arrays.EsAtNode(1);
}

// phi = 35: alpha = 17.5, beta = 62.5 deg, K0 = 0.4, Ka = tan^2 27.5 = 0.2709919.
// z = 24 in (H/b = 1: A = 2.11, B = 1.54 static; 1.07, 0.83 cyclic):
//   Pst = 110.4128 lb/in < Psd = 929.5509; Pm = 170.0357, Pu = 232.9710,
//   m = 125.8706, n = 3.377193, C = 223.0343, Yk = 0.0192281 < Ym = 0.4.
//   y = 0.001 (< Yk): p = k z y = 3.6.       y = 0.2: p = C y^(1/n) = 138.4854.
//   y = 0.5: p = Pm + m (0.1) = 182.6228.      y = 1.0 (> Yu = 0.9): p = Pu.
// z = 60 in (H/b = 2.5: A = 1.23, B = 0.86): Pst = 468.5170, Psd = 2323.877,
//   Pm = 402.9246, Pu = 576.2759, n = 2.905405, C = 552.3180.
// z = 180 in (H/b = 7.5, last row: A = 0.88, B = 0.50): Pst = 3330.401 <
//   Psd = 6971.632, Pm = 1665.201, Pu = 2930.753, n = 1.644737, C = 2906.793.
const Point kStatic[] = {
    {24.0, 0.001, 3600.0},       {24.0, 0.2, 692.427017972},  {24.0, 0.5, 365.245551905},  {24.0, 1.0, 232.971014063},
    {60.0, 0.2, 1587.02398772},  {60.0, 0.5, 875.189767848},  {60.0, 1.0, 576.275917802},  {180.0, 0.01, 17677.2237591},
    {180.0, 0.3, 4659.96363317}, {180.0, 0.7, 3463.61705105}, {180.0, 1.2, 2442.29407446},
};
// Cyclic, z = 24: Pm = 91.64263, Pu = 118.1417, n = 4.322917, C = 113.2794;
// z = 60 (A = 0.98, B = 0.77): Pm = 360.7581, Pu = 459.1467, n = 4.583333.
const Point kCyclic[] = {
    {24.0, 0.2, 390.329771232}, {24.0, 0.5, 193.884881846}, {24.0, 1.0, 118.141699075},
    {60.0, 0.2, 1550.62512763}, {60.0, 0.5, 760.871618301}, {60.0, 1.0, 459.146666216},
};

TEST(ReeseSand, StaticSecantModuliMatchHandWorkedCurve) {
    for (const Point& p : kStatic) {
        Set_US_Sand(150.0);
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

TEST(ReeseSand, CyclicSecantModuliMatchHandWorkedCurve) {
    for (const Point& p : kCyclic) {
        Set_US_Sand(150.0);
        korva::option_flags.b_Cyclic = true;
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

// SI: the same soil, b = 0.6096 m. z = 0.6096 m: Pst = 19.33624 kN/m,
// Pm = 29.77782, Pu = 40.79948, Ym = 0.01016, Yu = 0.02286 m.
TEST(ReeseSand, SIUnitsMatchHandWorkedCurve) {
    const Point points[] = {{0.6096, 0.00508, 4774.11623215}, {0.6096, 0.0127, 2518.2794328},
                            {0.6096, 0.0254, 1606.27859831},  {1.524, 0.00508, 10942.1452138},
                            {1.524, 0.0127, 6034.22103478},   {1.524, 0.0254, 3973.28258714}};
    for (const Point& p : points) {
        Set_SI_Sand();
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

// A soft initial line cuts the curve: k = 12 pci at z = 24 gives Yk = 0.69547
// between Ym and Yu (tri-linear): the line k z y = 288 y holds up to where it
// meets the straight piece. k = 5 pci gives Yk = 2.41 beyond Yu (bi-linear):
// 120 y up to Pu / (k z) = 1.94 in, then Pu.
TEST(ReeseSand, InitialLineCutsTheCurveWhenKIsSmall) {
    Set_US_Sand(12.0);
    EXPECT_NEAR(Es_At(24.0, 0.6), 288.0, 1e-9);
    Set_US_Sand(12.0);
    EXPECT_NEAR(Es_At(24.0, 0.8), 275.479943169, 1e-7);
    Set_US_Sand(5.0);
    EXPECT_NEAR(Es_At(24.0, 0.95), 120.0, 1e-9);
    Set_US_Sand(5.0);
    EXPECT_NEAR(Es_At(24.0, 3.0), 77.6570046876, 1e-7);
}

// First pass of a case: k z, with no multiplier; at the ground surface 0.
TEST(ReeseSand, NoDeflectionGivesTheInitialModulus) {
    Set_US_Sand(150.0);
    EXPECT_DOUBLE_EQ(Es_At(60.0, 0.0), 9000.0);
    Set_US_Sand(150.0);
    EXPECT_DOUBLE_EQ(Es_At(0.0, 0.5), 0.0);
}

// A zero k defaults from phi and gamma' (API): at phi = 35, gamma' = 0.03
// <= 0.045 pci, k = ((0.0166 x 35 - 1.55262) x 35 + 58.42955) x 35
// - 769.18353 = 73.08392 pci; both stored k values become 0.
TEST(ReeseSand, ZeroKTakesTheDefaultOfTheFrictionAngle) {
    Set_US_Sand(0.0);
    korva::soil_property_profiles.SoilKBottom(1) = 100.0;
    const double k = ((0.0166 * 35.0 - 1.55262) * 35.0 + 58.42955) * 35.0 - 769.18353;
    EXPECT_NEAR(Es_At(60.0, 0.0), k * 60.0, 1e-9);
    // The whole layer takes the default, down to its bottom, and the input
    // is left as it was given.
    EXPECT_NEAR(Es_At(1100.0, 0.0), k * 1100.0, 1e-9);
    EXPECT_EQ(korva::soil_property_profiles.SoilKTop(1), 0.0);
    EXPECT_EQ(korva::soil_property_profiles.SoilKBottom(1), 100.0);
}

// The printed curve (normal shape, z = 24): point 2 is (Yk, k z Yk), point 13
// (Ym, Pm) and point 15 (Yu, Pu).
TEST(ReeseSand, PrintedCurveGoesThroughTheShapePoints) {
    Set_US_Sand(150.0);
    Set_Nodes({24.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 24.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 24.0;
    const Captured out = Capture([] { korva::Compute_PY_Sand_Reese(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "This curve has the normal shape where Yk < Ym < Yu."), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Pu = A Ps", "     232.971 lb/in")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(out.report.at(heading + 3), "       0.01923          69.22110");
    EXPECT_EQ(out.report.at(heading + 14), "       0.40000         170.03572");
    EXPECT_EQ(out.report.at(heading + 16), "       0.90000         232.97101");
}

TEST(ReeseSand, ZeroFrictionAngleIsInputError8) {
    Set_US_Sand(150.0);
    korva::soil_property_profiles.SoilPhi(1) = korva::soil_property_profiles.SoilPhi(2) = 0.0;
    Set_Nodes({60.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Sand_Reese(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 108);
    EXPECT_NE(Find_Line(out.runtime, "**** Input Data Error No. 8 ****"), -1);
}

TEST(ReeseSand, SlopeSteeperThanTheFrictionAngleIsInputError9) {
    Set_US_Sand(150.0);
    korva::pile_geometry.GroundSlope = korva::pile_geometry.NetSlopeAngle = 36.0 * 3.141592653589793 / 180.0;
    Set_Nodes({60.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Sand_Reese(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 109);
    EXPECT_NE(Find_Line(out.report, "In this case, the ground slope angle for layer 1 is 36.00 degrees "), -1);
    korva::pile_geometry.GroundSlope = korva::pile_geometry.NetSlopeAngle = 0.0;
}

TEST(ReeseSand, UnreasonableFrictionAngleWarnsAndIsUsed) {
    Set_US_Sand(0.0);
    korva::soil_property_profiles.SoilPhi(1) = korva::soil_property_profiles.SoilPhi(2) = 50.0;
    Set_Nodes({60.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Sand_Reese(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(302), 1);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3020), 1);
    // phi > 45 and gamma' <= 0.045: the default k is the constant 228.76572.
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), 228.76571999999987 * 60.0, 1e-9);
}

// A meaningless width is refused rather than turned into not-a-number.
TEST(ReeseSand, ZeroPileWidthIsAnInputErrorNotANaN) {
    Set_US_Sand(150.0);
    korva::pile_property_points.WidthPropPoint(1) = korva::pile_property_points.WidthPropPoint(2) = 0.0;
    Set_Nodes({60.0}, {0.5});
    Capture([] { korva::Compute_PY_Sand_Reese(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

}  // namespace

namespace {

using namespace korva_test;

// Sloping ground, net slope T = 10 deg, z = 60 in, |y| = 0.5 in.
// D = cos^2 T - cos^2 phi, Ka' = cos T (cos T - sqrt D)/(cos T + sqrt D)
// = 0.2817509; t = tan T tan(beta) = 0.3387210.
// Moving with the slope (d > 0, slope > 0): F = 1 + t = 1.338721,
//   r = t/F, h = 4r^3 - 3r^2 + 1 = 0.8727363, g = 1/F = 0.7469816:
//   Pst = g' H [h K0 H tan(phi) sin(beta)/(tan(beta - phi) cos(alpha))
//         + g tan(beta)/tan(beta - phi) (b + g H tan(beta) tan(alpha))
//         + h K0 H tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka' b]
//       = 310.9118 lb/in, Psd = 2323.877: Es = 580.7832.
// The other way: F = 1 - t = 0.6612790, h = 1 + 3t/(F(1 + t)) = 2.147859,
//   g = (1 + t)/F = 2.024442: Pst = 1470.436, Es = 2746.774.
TEST(ReeseSand, SlopingGroundWedgeDependsOnTheDirection) {
    const double T = 10.0 * 3.141592653589793 / 180.0;
    for (double y : {0.5, -0.5}) {
        Set_US_Sand(150.0);
        korva::pile_geometry.GroundSlope = korva::pile_geometry.NetSlopeAngle = T;
        const double expected = y > 0.0 ? 580.783204314 : 2746.77424472;
        EXPECT_NEAR(Es_At(60.0, y), expected, 1e-7 * expected) << y;
    }
    korva::pile_geometry.GroundSlope = korva::pile_geometry.NetSlopeAngle = 0.0;
}

}  // namespace

namespace {

using namespace korva_test;

// Below the first layer the wedge and the A, B lookup take the equivalent
// depth H while the flow value and k z keep the depth z below the ground.
// Sand from 120 in with its top at an equivalent depth of 30 in; at
// xv = z = 144 in: H = 30 + 24 = 54 in (H/b = 2.25: A = 1.355, B = 0.955),
// Pst(H) = 392.7926 < Psd(z) = 5577.305, k z = 21600:
//   y = 0.5: Es = 813.0806.
// Below a rock layer (stop count 1) H = z = 144: Pst = 2202.357, A = 0.88,
// B = 0.5: Es = 2537.115.
TEST(ReeseSand, WedgeTakesTheEquivalentDepthAndFlowTheTrueDepth) {
    for (int stops : {0, 1}) {
        Set_US_Sand(150.0);
        korva::soil_layers.XLayerBottom(1) = 120.0;
        korva::soil_layers.i_SoilLayer_py_Type(1) = 1;
        Layer_Values v;
        v.code = 6;
        v.top = 120.0;
        v.bottom = 1200.0;
        v.gamma_top = v.gamma_bottom = 0.03;
        v.phi_top = v.phi_bottom = 35.0;
        Set_Layer(2, v);
        korva::soil_property_profiles.SoilKTop(2) = korva::soil_property_profiles.SoilKBottom(2) = 150.0;
        korva::layering_correction_data.XEquivalentDepth(2) = 30.0;
        korva::layering_correction_data.i_CorrectionStopCount = stops;
        Set_Nodes({144.0, 144.0}, {0.5, 0.0});
        Capture([] { korva::Compute_PY_Sand_Reese(2); });
        ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
        const double expected = stops == 0 ? 813.080590578 : 2537.11504571;
        EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), expected, 1e-7 * expected) << stops;
        EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(2), 21600.0);
    }
    korva::layering_correction_data.i_CorrectionStopCount = 0;
}

}  // namespace

namespace {

using namespace korva_test;

// k given as 150 at the top and 0 at the bottom reaches 0 at the layer's
// bottom: no initial line, so the curve there is 0 in the solver and a
// finite row of zeros in print, never a not-a-number.
TEST(ReeseSand, KFallingToZeroAtTheBottomGivesAFiniteZeroCurve) {
    Set_US_Sand(150.0);
    korva::soil_property_profiles.SoilKBottom(1) = 0.0;
    EXPECT_EQ(Es_At(1200.0, 0.5), 0.0);
    Set_US_Sand(150.0);
    korva::soil_property_profiles.SoilKBottom(1) = 0.0;
    Set_Nodes({1200.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 1200.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 1200.0;
    const Captured out = Capture([] { korva::Compute_PY_Sand_Reese(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    for (const std::string& line : out.report) EXPECT_EQ(line.find("Not-a-Number"), std::string::npos) << line;
}

}  // namespace
