// Liquefied sand p-y curves of Rollins et al. (2005) against points worked
// from the published law, in its own units (z in m, y in mm, p in kN/m):
//   u = 1 + z, A = 3e-7 u^6.05, B = 2.8 u^0.11, C = 2.85 u^-0.41,
//   p = Pd A (B y)^C, capped at Pd min(A (150 B)^C, 15),
//   Pd = 3.81 ln b + 5.6 for b >= 0.3 m.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/sand_resistance.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

// SI: layer 1 liquefied sand 0..20 m (gamma' = 8 kN/m3), pile b = 0.6 m:
// Pd = 3.81 ln 0.6 + 5.6 = 3.653754.
void Set_SI_Liquefied_Sand() {
    Reset_Soil_Records(2);
    Set_Plain_Pile(0.6, 30.0);
    Layer_Values v;
    v.code = 8;
    v.top = 0.0;
    v.bottom = 20.0;
    v.gamma_top = v.gamma_bottom = 8.0;
    Set_Layer(1, v);
}

struct Point {
    double z, y, Es;
};

double Es_At(double z, double y) {
    Set_Nodes({z}, {y});
    Capture([] { korva::Compute_PY_Liquefied_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    return korva::pile_node_arrays.EsAtNode(1);
}

// z = 0: A = 3e-7, B = 2.8, C = 2.85; pa = 8.982180 < 15, not capped:
//   y = 50 mm: p = 3.653754 x 3e-7 x 140^2.85 = 1.433262 kN/m, Es = p / 0.05.
//   y = 200 mm: beyond 150 mm, p = Pd pa = 32.81868.
// z = 2 m: A = 2.310494e-4, B = 3.159667, C = 1.816457; pa = 16.75 -> capped,
//   Yu = exp(ln(15/A)/C - ln B) = 141.1511 mm, Pcap = 54.80632 kN/m.
//   y = 100 mm: p = 29.30458.
// z = 5 m: Yu = 45.205 mm, so every deflection here is on the cap.
const Point kSI[] = {
    {0.0, 0.05, 28.6652345884}, {0.0, 0.1, 103.338223735}, {0.0, 0.2, 164.093389136},  {2.0, 0.05, 166.401574397},
    {2.0, 0.1, 293.045804821},  {2.0, 0.2, 274.031578009}, {5.0, 0.05, 1096.12631204}, {5.0, 0.2, 274.031578009},
};

TEST(LiquefiedSand, SISecantModuliMatchThePublishedLaw) {
    for (const Point& p : kSI) {
        Set_SI_Liquefied_Sand();
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

// US: b = 24 in = 0.6096 m (Pd = 3.714232), z = 78.74 in = 2 m, y = 2 in =
// 50.8 mm: p = 8.705209 kN/m x 5.710147152 = 49.70803 lb/in, Es = p / 2.
TEST(LiquefiedSand, USRunComputesInMetresAndConvertsAtTheEnd) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 1200.0);
    Layer_Values v;
    v.code = 8;
    v.top = 0.0;
    v.bottom = 1200.0;
    v.gamma_top = v.gamma_bottom = 0.03;
    Set_Layer(1, v);
    EXPECT_NEAR(Es_At(2.0 / 0.0254, 2.0), 49.708026373 / 2.0, 1e-8);
}

// Below the first layer the depth is normalised to a 10 kN/m3 soil: with an
// average gamma' of 5 kN/m3, 4 m down is the law at 2 m.
TEST(LiquefiedSand, DeeperLayersUseTheNormalisedDepth) {
    Set_SI_Liquefied_Sand();
    Layer_Values v;
    v.code = 8;
    v.top = 0.0;
    v.bottom = 2.0;
    v.gamma_top = v.gamma_bottom = 5.0;
    Set_Layer(1, v);
    v.top = 2.0;
    v.bottom = 40.0;
    Set_Layer(2, v);
    Set_Nodes({4.0}, {0.1});
    Capture([] { korva::Compute_PY_Liquefied_Sand(2); });
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), 293.045804821, 1e-6);
}

// The law has no stiffness at no deflection. A pile wholly in liquefied sand
// would then have no soil at all on the first pass of a case, so the modulus
// there is the secant to where the curve reaches its cap: at z = 2 m,
// 54.80632 / 0.1411511 = 388.2812 kN/m2.
TEST(LiquefiedSand, NoDeflectionGivesTheSecantToTheCapNotZero) {
    Set_SI_Liquefied_Sand();
    EXPECT_NEAR(Es_At(2.0, 0.0), 388.28115535462234, 1e-6);
}

// The width factor joins its two branches: 3.81 ln 0.3 + 5.6 = 1.0128636 at
// 0.3 m, the linear branch rising to it (0.15 m: half of it).
TEST(LiquefiedSand, DiameterFactorIsContinuousAtThirtyCentimetres) {
    EXPECT_NEAR(korva::Liquefied_Diameter_Factor(0.3), 1.0128636155181834, 1e-12);
    EXPECT_NEAR(korva::Liquefied_Diameter_Factor(0.3 * (1.0 - 1e-12)), 1.0128636155181834, 1e-9);
    EXPECT_NEAR(korva::Liquefied_Diameter_Factor(0.15), 0.5 * 1.0128636155181834, 1e-12);
    EXPECT_NEAR(korva::Liquefied_Diameter_Factor(0.6), 3.81 * std::log(0.6) + 5.6, 1e-12);
}

// A capped curve prints 16 steps to Yu and a last point at 1.05 Yu on the cap.
TEST(LiquefiedSand, PrintedCappedCurveEndsOnTheCap) {
    Set_SI_Liquefied_Sand();
    Set_Nodes({2.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 2.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 2.0;
    const Captured out = Capture([] { korva::Compute_PY_Liquefied_Sand(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const int heading = Find_Line(out.report, "   y, meters          p, kN/m    ");
    ASSERT_GE(heading, 0);
    // Point 16: y = Yu = 0.14115 m, p = Pcap; point 17: 1.05 Yu = 0.14821 m.
    EXPECT_EQ(out.report.at(heading + 17), "       0.14115          54.80632");
    EXPECT_EQ(out.report.at(heading + 18), "       0.14821          54.80632");
}

TEST(LiquefiedSand, ZeroPileWidthIsAnInputErrorNotANaN) {
    Set_SI_Liquefied_Sand();
    korva::pile_property_points.WidthPropPoint(1) = korva::pile_property_points.WidthPropPoint(2) = 0.0;
    Set_Nodes({2.0}, {0.05});
    Capture([] { korva::Compute_PY_Liquefied_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

}  // namespace

namespace {

using namespace korva_test;

// Generic units: the computing values are taken as metres and kN, as in SI,
// so the curve is the SI one rather than no soil at all.
TEST(LiquefiedSand, GenericUnitsFollowTheSIFormulas) {
    Set_SI_Liquefied_Sand();
    korva::run_options.IUNITS = 0;
    EXPECT_NEAR(Es_At(2.0, 0.1), 293.045804821, 1e-6);
}

}  // namespace
