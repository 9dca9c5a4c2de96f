// Hybrid liquefied-sand p-y curves (Franke and Rollins, 2013) against points
// worked from the published equations, in m, kN/m and kPa: the lower of
//   the dilative curve  pd = Pd A (1000 B y)^C, capped (liquefied sand), and
//   the residual curve  pr = 0.5 pu_r (y / y50)^(1/3) up to 8 y50, then pu_r,
//   pu_r = min(9 S b, (gamma' z / S + 3 + 0.5 z / b) S b), y50 = 2.5 b eps50,
// with S from (N1)60-cs: S = ((0.083467 N + 2.000777) N - 12.642774) N
// + 90.689977 psf for 5 <= N <= 16, and eps50 = 0.1537 exp(-0.229 N).
#include <gtest/gtest.h>

#include <cmath>

#include "soil/sand_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

// SI: hybrid layer from `top` to 20 m below it (ground at its top), gamma' =
// 8 kN/m3, N = `N`, no input residual strength or eps50; pile b = 0.6 m.
void Set_SI_Hybrid(double N, double top = 0.0) {
    Reset_Soil_Records(2);
    Set_Plain_Pile(0.6, 30.0);
    Layer_Values v;
    v.code = 9;
    v.top = top;
    v.bottom = top + 20.0;
    v.gamma_top = v.gamma_bottom = 8.0;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilNSPT(1) = korva::soil_property_profiles.SoilNSPT(2) = N;
    korva::soil_property_profiles.SoilResidualStrength(1) = korva::soil_property_profiles.SoilResidualStrength(2) = 0.0;
}

struct Point {
    double z, y, Es;
};

double Es_At(double xv, double y) {
    Set_Nodes({xv}, {y});
    Capture([] { korva::Compute_PY_Hybrid_Liquefied_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    return korva::pile_node_arrays.EsAtNode(1);
}

// N = 10: S = 247.8069 psf = 11.86506 kPa; eps50 = 0.1537 e^-2.29 = 0.0155647;
// y50 = 2.5 x 0.6 x 0.0155647 = 0.0233470 m, Yr = 0.186776 m.
// z = 1 m: pu_r = min(64.071, 8x1x0.6 + 3x11.86506x0.6 + 0.5x11.86506x1)
//   = 32.08964 kN/m; dilative at zn = 1: Yd = 0.15 m, Pcap = 36.21827.
//   y = 0.01: pd = 0.1087025 < pr = 12.09459 -> dilative.
//   y = 0.2: pd = Pcap = 36.21827 > pr = pu_r = 32.08964 -> residual.
// z = 3 m: pu_r = 53.55470; Yd = 0.0998576 m, Pcap = 54.80632.
const Point kSI[] = {
    {1.0, 0.01, 10.870248323},  {1.0, 0.05, 68.6347055631}, {1.0, 0.2, 160.448187886},
    {3.0, 0.01, 133.496678726}, {3.0, 0.05, 358.830498892}, {3.0, 0.2, 267.773486967},
};

TEST(HybridLiquefiedSand, SISecantModuliMatchTheLowerOfTheTwoCurves) {
    for (const Point& p : kSI) {
        Set_SI_Hybrid(10.0);
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

// The residual curve counts its overburden from the ground, not from the
// pile head: with the ground 2 m below the head, a point 3 m below the head
// is the z = 1 m curve.
TEST(HybridLiquefiedSand, ResidualCurveUsesTheDepthBelowTheGround) {
    Set_SI_Hybrid(10.0, 2.0);
    EXPECT_NEAR(Es_At(3.0, 0.2), 160.448187886, 1e-6);
}

// The same soil in US units gives the same physical modulus (1 lb/in2 =
// 6.894757 kPa): the law is worked in metres and converted at the end.
TEST(HybridLiquefiedSand, USRunGivesTheSameModulusAsSI) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(0.6 / 0.0254, 1200.0);
    Layer_Values v;
    v.code = 9;
    v.top = 0.0;
    v.bottom = 20.0 / 0.0254;
    v.gamma_top = v.gamma_bottom = 8.0 / 271.4471312;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilNSPT(1) = korva::soil_property_profiles.SoilNSPT(2) = 10.0;
    EXPECT_NEAR(Es_At(3.0 / 0.0254, 0.05 / 0.0254) * 6.894757293168361, 358.830498892, 1e-5 * 358.83);
}

// Below a blow count of 5 the sand keeps no residual strength: the curve is 0
// (the layering integral agrees, see the layering tests); 5 gives 87.928907
// psf and above 16 the value at 16, 742.485337 psf.
TEST(HybridLiquefiedSand, ResidualStrengthFromTheBlowCount) {
    Set_SI_Hybrid(4.9);
    EXPECT_EQ(Es_At(1.0, 0.05), 0.0);
    Set_SI_Hybrid(5.0);
    EXPECT_NEAR(korva::Hybrid_Residual_Strength(1, 1.0).S, 87.928907 / 20.8854351212083, 1e-9);
    Set_SI_Hybrid(30.0);
    EXPECT_NEAR(korva::Hybrid_Residual_Strength(1, 1.0).S, 35.55038871304321, 1e-12);
    EXPECT_NEAR(742.485337 / 20.8854351212083, 35.55038871304321, 1e-6);
}

// An input residual strength is used as stored (kPa in SI runs).
TEST(HybridLiquefiedSand, InputResidualStrengthIsUsedAsStored) {
    Set_SI_Hybrid(10.0);
    korva::soil_property_profiles.SoilResidualStrength(1) = korva::soil_property_profiles.SoilResidualStrength(
        2) = 11.865059815;
    korva::soil_property_profiles.SoilEpsilon50(1) = korva::soil_property_profiles.SoilEpsilon50(2) = 0.0155646551865;
    EXPECT_NEAR(Es_At(1.0, 0.2), 160.448187886, 1e-5);
}

// No deflection: the secant to where the curve first reaches its ultimate
// value, here pu_r = 32.08964 at max(Yr = 0.186776, where the dilative curve
// reaches pu_r, 0.141771) -> 171.8083, never the zero slope of the law.
TEST(HybridLiquefiedSand, NoDeflectionGivesTheSecantToTheUltimateNotZero) {
    Set_SI_Hybrid(10.0);
    EXPECT_NEAR(Es_At(1.0, 0.0), 171.80826902374756, 1e-6);
}

// A zero or negative eps50 at a depth takes the blow-count correlation there.
TEST(HybridLiquefiedSand, NonPositiveEpsilon50TakesTheCorrelation) {
    Set_SI_Hybrid(10.0);
    korva::soil_property_profiles.SoilEpsilon50(1) = 0.01;
    korva::soil_property_profiles.SoilEpsilon50(2) = -0.01;
    Set_Nodes({1.0, 19.0, 20.0}, {0.2, 0.2, 0.2});
    Capture([] { korva::Compute_PY_Hybrid_Liquefied_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(std::isfinite(korva::pile_node_arrays.EsAtNode(i))) << i;
        EXPECT_GT(korva::pile_node_arrays.EsAtNode(i), 0.0) << i;
    }
}

// Case 2 (one crossing): a printed curve of a residual strength of zero has
// no crossing share to count points by; it still prints 17 finite points.
TEST(HybridLiquefiedSand, PrintedCurveWithoutResidualStrengthIsFinite) {
    Set_SI_Hybrid(4.0);
    Set_Nodes({1.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 1.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 1.0;
    const Captured out = Capture([] { korva::Compute_PY_Hybrid_Liquefied_Sand(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const int heading = Find_Line(out.report, "   y, meters          p, kN/m    ");
    ASSERT_GE(heading, 0);
    for (int j = 1; j <= 17; ++j) EXPECT_EQ(out.report.at(heading + 1 + j).find("Not-a-Number"), std::string::npos);
}

// Case 2 printed: the crossing (yi, pi) of the two rising curves is listed.
TEST(HybridLiquefiedSand, PrintedCurveListsTheCrossing) {
    Set_SI_Hybrid(10.0);
    Set_Nodes({1.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 1.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 1.0;
    const Captured out = Capture([] { korva::Compute_PY_Hybrid_Liquefied_Sand(1); });
    // yi = 0.134758 m, pi = 28.781 kN/m.
    EXPECT_NE(Find_Line(out.report, Label_Line("Intersection point y_i ", "     0.13476 m")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Intersection point p_i ", "      28.781 kN/m")), -1);
    EXPECT_NE(Find_Line(out.report, "The intersection point of the two curves is detailed above."), -1);
}

// A printed curve whose normalized depth (in layer 1 the depth below the
// ground) passes 6 m carries the warning line, and the warning is counted
// where the curve stands; one at 5 m carries neither.
TEST(HybridLiquefiedSand, PrintedCurveBelowSixMetresIsCountedAsAWarning) {
    for (double depth : {5.0, 8.0}) {
        Set_SI_Hybrid(10.0);
        Set_Nodes({depth}, {0.0});
        korva::py_output_depths.i_PYPrintMode = 1;
        korva::py_output_depths.XPYOutputDepth(1) = depth;
        korva::py_output_depths.PYOutputPoint(1).XDepth = depth;
        const Captured out = Capture([] { korva::Compute_PY_Hybrid_Liquefied_Sand(1); });
        ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
        const bool deep = depth > 6.0;
        const char* const line = "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ";
        EXPECT_EQ(Find_Line(out.report, line) >= 0, deep);
        EXPECT_EQ(korva::warning_registry.i_WarningCount(3090), deep ? 1 : 0);
        if (deep) {
            const korva::Warning_Place& place = korva::warning_registry.FirstPlace(3090);
            EXPECT_EQ(place.i_Layer, 1);
            EXPECT_EQ(place.i_Node, 0);  // a curve at an output depth, not at a node
            EXPECT_TRUE(place.b_HasDepth);
            EXPECT_DOUBLE_EQ(place.Depth, 8.0);
        }
        korva::py_output_depths.i_PYPrintMode = 0;
    }
}

}  // namespace

namespace {

using namespace korva_test;

// The layering correction integrates the same ultimate resistance: a hybrid
// layer 1 with N = 4 keeps no residual strength, so it offers nothing to the
// layers below; with N = 10 its integral is that of min(Pcap, pu_r).
TEST(HybridLiquefiedSand, LayeringIntegralUsesTheSameUltimateResistance) {
    for (double N : {4.0, 10.0}) {
        Set_SI_Hybrid(N);
        korva::soil_layers.XLayerBottom(1) = 2.0;
        Layer_Values clay;
        clay.code = 1;
        clay.top = 2.0;
        clay.bottom = 20.0;
        clay.c_top = clay.c_bottom = 20.0;
        clay.gamma_top = clay.gamma_bottom = 8.0;
        clay.eps50_top = clay.eps50_bottom = 0.01;
        Set_Layer(2, clay);
        korva::option_flags.UseLayeringCorrection = true;
        Capture([] { korva::Compute_Layering_Corrections(); });
        const double F = korva::layering_correction_data.F1_Integral(1);
        if (N < 5.0) {
            EXPECT_EQ(F, 0.0);
            continue;
        }
        // Simpson over 0..2 m of the same ultimate the generator uses.
        double sum = 0.0;
        for (int i = 0; i <= 100; ++i) {
            const double z = 0.02 * i;
            const korva::Liquefied_Sand_Law law = korva::Liquefied_Sand_Law_At(z, 0.6);
            const double S = korva::Hybrid_Residual_Strength(1, z).S;
            const double pu = std::min(law.Pd * law.Plim,
                                       std::min(9.0 * S * 0.6, 8.0 * z * 0.6 + 3.0 * S * 0.6 + 0.5 * S * z));
            sum += pu * (i == 0 || i == 100 ? 1.0 : i % 2 == 1 ? 4.0 : 2.0);
        }
        EXPECT_NEAR(F, 0.02 / 3.0 * sum, 1e-9);
    }
}

}  // namespace

namespace {

using namespace korva_test;

// The soil summary's strength column shows a hybrid layer's residual
// strength; the cohesion slots, which this criterion never reads, may hold
// anything an earlier run left there.
TEST(HybridLiquefiedSand, SoilSummaryShowsTheResidualStrength) {
    Reset_Soil_Records(1);
    Layer_Values v;
    v.code = 9;
    v.top = 0.0;
    v.bottom = 40.0;
    v.gamma_top = v.gamma_bottom = 60.0;
    v.c_top = v.c_bottom = 1.234e-9;  // stale
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilResidualStrength(1) = 300.0;
    korva::soil_property_profiles.SoilResidualStrength(2) = 500.0;
    korva::soil_property_profiles.SoilNSPT(1) = korva::soil_property_profiles.SoilNSPT(2) = 10.0;
    korva::pile_geometry.PileLength = 40.0;
    const Captured out = Capture([] { korva::Print_Soil_Layers(); });
    const int rule = Find_Line_Starting(out.report,
                                        "-----   -------------------   ----------   ----------   ----------");
    ASSERT_GE(rule, 0);
    EXPECT_EQ(out.report.at(rule + 1).substr(56, 13), "  300.0000   ");
    EXPECT_EQ(out.report.at(rule + 2).substr(56, 13), "  500.0000   ");
}

}  // namespace
