// Loess p-y curves against the published equations worked by hand:
//   pu0 = 0.409 qc,  pu = pu0 b / (1 + 0.24 ln N),  Ei = pu / C,
//   p(y) = Ei y / (1 + (y/C)(1 + 0.1 e^(-y/C))),  C = 0.117 in (0.0029718 m),
// the secant modulus Es = (pm/ym) p(y)/y at y = yr/ym.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/layering_correction.h"
#include "special_soils_setup.h"

namespace {

using namespace korva_test;

// US: layer 0..240 in, qc 200 psi at the top and 440 psi at the bottom, pile
// width 24 in. SI: layer 0..10 m, qc 2000 kPa, width 0.6 m.
void Set_Loess(int units) {
    Reset_Soil_Records(units);
    auto& P = korva::soil_property_profiles;
    if (units == 1) {
        Set_Plain_Pile(24.0, 480.0);
        Set_Special_Layer(14, 0.0, 240.0);
        P.SoilQc(1) = 200.0;
        P.SoilQc(2) = 440.0;
    } else {
        Set_Plain_Pile(0.6, 12.0);
        Set_Special_Layer(14, 0.0, 10.0);
        P.SoilQc(1) = P.SoilQc(2) = 2000.0;
    }
}

struct Loess_Case {
    const char* name;
    int units;
    double cycles;  // stored CyclesOfLoading
    double x;       // node depth
    double yr;      // node deflection
    double pm, ym;
    double Es;  // by hand
};
void PrintTo(const Loess_Case& c, std::ostream* os) { *os << c.name; }

// Hand computations (US unless marked):
//  x = 120: qc = 200 + 120 x 240/240 = 320 psi; pu0 = 0.409 x 320 = 130.88 psi;
//    static (0 stored cycles = 1 cycle, ln 1 = 0): pu = 130.88 x 24 = 3141.12 lb/in;
//    Ei = 3141.12 / 0.117 = 26847.179 lb/in2.
//  y = C: p/y = Ei / (2 + 0.1/e) = 26847.179 x 0.4909691 = 13181.136.
//  N = 10: pu = 3141.12 / (1 + 0.24 ln 10) = 3141.12 x 0.6440724 = 2023.1088;
//    Ei = 17291.528; y = 10 C: p/y = Ei / (1 + 10 (1 + 0.1 e^-10)) = 1571.9506.
//  x = 12 (< 2b = 48): qc = 212 x (12/48 + 0.5) = 159; Ei = 0.409 x 159 x 24 / 0.117 = 13339.692.
//  x = 36: qc = 236 x min(1, 36/48 + 0.5) = 236; Ei = 0.409 x 236 x 24 / 0.117 = 19799.795
//    (the factor 1.25 unclamped would give 24749.744, more than without any "reduction").
//  x = 120, pm = 2, ym = 0.5, yr = C: y = 2C, Es = (2/0.5) Ei / (1 + 2 (1 + 0.1 e^-2))
//    = 4 x 26847.179 / 2.0270671 = 35476.161.
//  SI x = 5 m: pu = 0.409 x 2000 x 0.6 = 490.8 kN/m; Ei = 490.8 / 0.0029718 = 165152.43 kPa;
//    y = 2C: Es = 165152.43 / 2.0270671 = 54558.564.
const Loess_Case kCases[] = {
    {"us_static_zero_deflection", 1, 0.0, 120.0, 0.0, 1.0, 1.0, 26847.179487179485},
    {"us_static_at_reference_deflection", 1, 0.0, 120.0, 0.117, 1.0, 1.0, 13181.136290953711},
    {"us_one_cycle_as_static", 1, 1.0, 120.0, 0.117, 1.0, 1.0, 13181.136290953711},
    {"us_ten_cycles", 1, 10.0, 120.0, 1.17, 1.0, 1.0, 1571.9506019545427},
    {"us_near_top_half_factor", 1, 0.0, 12.0, 0.0, 1.0, 1.0, 13339.692307692305},
    {"us_near_top_factor_never_above_one", 1, 0.0, 36.0, 0.0, 1.0, 1.0, 19799.79487179487},
    {"us_multipliers", 1, 0.0, 120.0, 0.117, 2.0, 0.5, 35476.160897359856},
    {"si_static_zero_deflection", 2, 0.0, 5.0, 0.0, 1.0, 1.0, 165152.4328689683},
    {"si_static_twice_reference", 2, 0.0, 5.0, 2.0 * 0.0029718, 1.0, 1.0, 54558.564372170054},
};

class LoessModulus : public ::testing::TestWithParam<Loess_Case> {};

TEST_P(LoessModulus, MatchesTheHandComputation) {
    const Loess_Case& c = GetParam();
    Set_Loess(c.units);
    korva::pile_case_scalars.CyclesOfLoading = c.cycles;
    if (c.pm != 1.0 || c.ym != 1.0) Set_Uniform_Multipliers(c.pm, c.ym, c.units == 1 ? 480.0 : 12.0);
    Set_Nodes({c.x}, {c.yr});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), c.Es, 1e-9 * c.Es);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoessModulus, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The curve approaches pu: at 50 C it is 50 / (51 + 0.1 e^-50) of pu, and at
// C it is 0.4909691 pu (published shape), whatever the unit system.
TEST(Loess, CurveShapeAgainstUltimateResistance) {
    Set_Loess(1);
    Set_Nodes({120.0, 120.0}, {0.117, 50.0 * 0.117});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    const double pu = 3141.12;
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1) * 0.117, 0.4909691275855695 * pu, 1e-9 * pu);
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(2) * 50.0 * 0.117, 50.0 / 51.0 * pu, 1e-9 * pu);
}

// The near-top factor is taken at the depth along the pile from its head,
// not below the ground: with the ground 24 in below the head, a node 12 in
// below the ground lies 36 in along the pile.
TEST(Loess, NearTopFactorGoesByTheDepthFromThePileHead) {
    Set_Loess(1);
    korva::soil_layers.XLayerTop(1) = 24.0;
    korva::soil_property_profiles.XStrengthPoint(1) = 24.0;
    korva::soil_property_profiles.XGammaPoint(1) = 24.0;
    korva::pile_case_scalars.XGroundSurface = 24.0;
    Set_Nodes({36.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    // qc = 200 + 12 x 240/216 = 213.333; factor min(1, 36/48 + 0.5) = 1.
    const double Ei = 0.409 * (200.0 + 12.0 * 240.0 / 216.0) * 24.0 / 0.117;
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), Ei, 1e-9 * Ei);
}

// A layer without thickness takes its top cone resistance: qc = 200 psi at
// x = 120, Ei = 0.409 x 200 x 24 / 0.117 = 16779.487.
TEST(Loess, LayerWithoutThicknessStaysFinite) {
    Set_Loess(1);
    auto& P = korva::soil_property_profiles;
    P.XStrengthPoint(1) = P.XStrengthPoint(2) = 120.0;
    korva::soil_layers.XLayerTop(1) = korva::soil_layers.XLayerBottom(1) = 120.0;
    Set_Nodes({120.0, 120.0}, {0.0, 0.117});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    const double Ei = 0.409 * 200.0 * 24.0 / 0.117;
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), Ei, 1e-9 * Ei);
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(2), 0.4909691275855695 * Ei, 1e-9 * Ei);
}

// The layering integral of a loess layer uses the same near-head factor.
// Layer 0..240 in, qc = 100 psi, b = 24 in, static: pu(x) = 0.409 x 24 x 100
// x f(x) with f = 0.5 + x/48 up to x = 24 and 1 beyond. Simpson's rule with
// 100 panels of 2.4 in is exact on each linear piece (the kink lies on point
// 10), so F1 = 981.6 x (12 + 6 + 216) = 229694.4 lb; the factor unclamped
// up to 48 in would give 981.6 x 240 = 235584.
TEST(Loess, LayeringIntegralKeepsTheNearHeadFactorAtOrBelowOne) {
    Set_Loess(1);
    auto& P = korva::soil_property_profiles;
    P.SoilQc(1) = P.SoilQc(2) = 100.0;
    Capture([] { korva::Compute_F0(1); });
    EXPECT_NEAR(korva::layering_correction_data.F1_Integral(1), 229694.4, 1e-6);
}

// With soil movement the modulus follows the deflection relative to the
// soil, and no equivalent load is written: yr = |0.3 - 0.183| = C.
TEST(Loess, SoilMovementEntersTheDeflectionNotTheLoad) {
    Set_Loess(1);
    korva::option_flags.b_SoilMovementOne = true;
    korva::soil_movement_data.SoilMovementAtNode(1) = 0.183;
    Set_Nodes({120.0}, {0.3});
    korva::pile_node_arrays.EquivLoadAtNode(1) = 7.0;
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), 13181.136290953711, 1e-6);
    EXPECT_EQ(korva::pile_node_arrays.EquivLoadAtNode(1), 7.0);
}

struct Cycles_Case {
    const char* name;
    double cycles;
    bool refused;
};

void PrintTo(const Cycles_Case& c, std::ostream* os) { *os << c.name; }

class LoessCycles : public ::testing::TestWithParam<Cycles_Case> {};

// The model holds for 1 to 10 cycles; the test is on |N| > 10.1.
TEST_P(LoessCycles, OutsideTheModelAreAnInputError) {
    Set_Loess(1);
    korva::pile_case_scalars.CyclesOfLoading = GetParam().cycles;
    Set_Nodes({120.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    if (!GetParam().refused) {
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
        EXPECT_GT(korva::pile_node_arrays.EsAtNode(1), 0.0);
        return;
    }
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 170);
    const int title = Find_Line(out.report, "**** Input Data Error No. 70 ****");
    ASSERT_GE(title, 0);
    EXPECT_EQ(out.report.at(title + 2),
              "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = " +
                  korva::Report_F(GetParam().cycles, 12, 1));
    EXPECT_EQ(out.report.at(title + 4),
              "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
    // No modulus is written.
    EXPECT_EQ(korva::pile_node_arrays.EsAtNode(1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Counts, LoessCycles,
                         ::testing::Values(Cycles_Case{"ten", 10.0, false}, Cycles_Case{"ten_point_one", 10.1, false},
                                           Cycles_Case{"ten_point_two", 10.2, true},
                                           Cycles_Case{"minus_eleven", -11.0, true},
                                           Cycles_Case{"five_thousand", 5000.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Printed curve at 120 in, ten cycles: heading values and the table row at
// y = C, p = Ei C / (2 + 0.1/e) = 2023.1088 x 0.4909691 = 993.284.
TEST(Loess, PrintedCurveShowsItsValuesAndRows) {
    Set_Loess(1);
    korva::pile_case_scalars.CyclesOfLoading = 10.0;
    Set_Print_Point(120.0);
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve for Loess"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Cone tip resistance             ", "     320.000 psi")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("p_u0                            ", "     130.880 psi")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("p_u                             ", "    2023.109 lb/in")), -1);
    EXPECT_NE(Find_Line(out.report,
                        Label_Line("Number of Cycles of Loading     ", korva::Report_F(10.0, 12, 0) + " cycles")),
              -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    // Rows: heading, dashes, then y = t_j C; t_5 = 1.
    EXPECT_EQ(out.report.at(heading + 6), PY_Row("0.11700", "993.28395"));
    // t_17 = 50: y = 5.85, p = 50/51 pu.
    EXPECT_EQ(out.report.at(heading + 18), PY_Row("5.85000", "1983.43998"));
}

// Near the head the heading names the adjusted resistance.
TEST(Loess, PrintedCurveNearTheHeadShowsTheAdjustedResistance) {
    Set_Loess(1);
    Set_Print_Point(12.0);
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_NE(Find_Line(out.report, Label_Line("Depth Adj. Cone tip resistance  ", "     159.000 psi")), -1);
}

}  // namespace
