// Layering correction by equivalent depths on small profiles whose
// resistance integrals can be done by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "soil_setup.h"

namespace {

using namespace korva_test;

// US units, pile b = 24 in, 600 in long, ground at the pile head.
// Layer 1: soft clay 0..120 in, c = 2 psi, gamma' = 0.03 pci.
// Layer 2: code `lower` 120..600 in, c = 4 psi, gamma' = 0.03 pci.
void Set_Two_Clay_Layers(int lower) {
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
    Layer_Values b = a;
    b.code = lower;
    b.top = 120.0;
    b.bottom = 600.0;
    b.c_top = b.c_bottom = 4.0;
    Set_Layer(2, b);
    korva::option_flags.UseLayeringCorrection = true;
}

const korva::Layering_Correction_Data& C() { return korva::layering_correction_data; }

// Layer 1: pu(z) = min(gamma' z b + 3 c b + J c z, 9 c b)
//               = min(0.72 z + 144 + 1.0 z, 432) = 144 + 1.72 z (z <= 120),
//   integral 144 x 120 + 0.86 x 120^2 = 29664 lb (Simpson is exact for a
//   line). Its last point lies on the interface of two cohesive layers,
//   where the strength is the mean of the two, 3 psi: pu there is
//   0.72 x 120 + 3x3x24 + 0.5x3x120 = 482.4 instead of 350.4, which adds
//   (1.2 / 3) x 132 = 52.8 (weight of an end point, panel 1.2 in):
//   F1(1) = 29716.8 lb.
// Column of layer 2's soil (c = 4, gamma' = 0.03 averaged over layer 1):
//   p(z) = min(0.72 z + 288 + 2 z, 864) = 288 + 2.72 z up to z = 211.8,
//   288 Z + 1.36 Z^2 = 29716.8  ->  Z = 75.9463 in = 6.3289 ft.
constexpr double kF1Layer1 = 29716.8;
constexpr double kEquivalentDepth = 75.94630514014464;

TEST(LayeringCorrection, StiffClayBelowSoftClayMatchesHandIntegration) {
    Set_Two_Clay_Layers(4);
    const Captured out = Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(C().F1_Integral(1), kF1Layer1, 1e-6);
    EXPECT_NEAR(C().F0_Integral(1), kF1Layer1, 1e-6);
    // Steps of one centimetre with a linear end: well inside a thousandth.
    EXPECT_NEAR(C().XEquivalentDepth(2), kEquivalentDepth, 1e-3);
    EXPECT_EQ(out.runtime.at(0), "Starting computations of layering depth corrections");
    const int rule = Find_Line(out.report,
                               "-----  ----------  ----------  ----------  ----------  ----------  ----------");
    ASSERT_GE(rule, 0);
    EXPECT_EQ(out.report.at(rule + 1), "  1          0.00        0.00      N.A.        No            0.00      29717.");
    // 120 in = 10 ft; 75.9463 in = 6.3289 ft.
    EXPECT_EQ(out.report.at(rule + 2), "  2       10.0000      6.3289      No          No          29717.      N.A.  ");
}

TEST(LayeringCorrection, SameCriterionSolvedOnlyWhenAsked) {
    Set_Two_Clay_Layers(1);
    korva::option_flags.UseinSoilsofSameType = true;
    Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_NEAR(C().XEquivalentDepth(2), kEquivalentDepth, 1e-3);
    EXPECT_TRUE(C().b_SameTypeAsAbove(2));

    // Without the option the layer continues the one above: 0 + 120.
    Set_Two_Clay_Layers(1);
    korva::option_flags.UseinSoilsofSameType = false;
    Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_DOUBLE_EQ(C().XEquivalentDepth(2), 120.0);
}

TEST(LayeringCorrection, OffKeepsPhysicalDepthsAndWritesNoReport) {
    Set_Two_Clay_Layers(4);
    korva::option_flags.UseLayeringCorrection = false;
    korva::pile_case_scalars.XGroundSurface = 0.0;
    const Captured out = Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_DOUBLE_EQ(C().XEquivalentDepth(2), 120.0);
    EXPECT_TRUE(out.report.empty());
    // The integral of layer 1 is made whether or not the correction is on.
    EXPECT_NEAR(C().F0_Integral(1), kF1Layer1, 1e-6);
}

TEST(LayeringCorrection, SingleLayerWritesOnlyTheStartLine) {
    Set_Two_Clay_Layers(4);
    korva::soil_layers.i_Number_of_Layers = 1;
    const Captured out = Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_EQ(C().XEquivalentDepth(1), 0.0);
    EXPECT_TRUE(out.report.empty());
    ASSERT_EQ(out.runtime.size(), 2u);
}

// API sand (phi = 30 deg) below the same soft clay layer 1. The clay's own
// cohesion holds at its bottom (clay over sand), so F1(1) = 29664 lb exactly.
// Column of the sand, gamma' = 0.03, b = 24:
//   alpha = 15, beta = 60 deg, K0 = 0.4, Ka = 1/3, Kp = 3,
//   C1 = tan b (Kp tan a + K0 (tan phi sin b (1/cos a + 1) - tan a)) = 1.9117045,
//   C2 = Kp - Ka = 2.6666667, C3 = Kp^2 (Kp + K0 tan phi) - Ka = 28.745128;
//   wedge (C1 z + C2 b) gamma z stays below the flow term C3 b gamma z up
//   to z = 327 in, so p(z) = A (C1 z + 64) 0.03 z with A = 3 - z/30 down to
//   z = 63 in and 0.9 below. Integrating the polynomial pieces,
//   int_0^Z p dz = 29664  ->  Z = 97.9938 in.
TEST(LayeringCorrection, APISandBelowSoftClayMatchesHandIntegration) {
    Set_Two_Clay_Layers(7);
    korva::soil_property_profiles.SoilPhi(3) = korva::soil_property_profiles.SoilPhi(4) = 30.0;
    Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(C().F1_Integral(1), 29664.0, 1e-6);
    EXPECT_NEAR(C().XEquivalentDepth(2), 97.99377891023383, 0.01);
}

TEST(LayeringCorrection, SandWithoutFrictionAngleIsInputError1) {
    Set_Two_Clay_Layers(7);
    const Captured out = Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 101);
    EXPECT_DOUBLE_EQ(C().XEquivalentDepth(2), 120.0);
    EXPECT_NE(Find_Line(out.report,
                        "Problem:  A negative or zero value was input for the friction angle for API Sand criteria."),
              -1);
}

// A layer whose soil gives no resistance can never match what lies above it:
// the march is bounded and stops with an error, keeping the physical depth.
TEST(LayeringCorrection, ZeroStrengthLayerEndsTheMarchWithAnError) {
    Set_Two_Clay_Layers(4);
    korva::soil_property_profiles.SoilCu(3) = 0.0;
    korva::soil_property_profiles.SoilGamma(1) = korva::soil_property_profiles.SoilGamma(2) = 0.0;
    korva::soil_property_profiles.SoilGamma(3) = korva::soil_property_profiles.SoilGamma(4) = 0.0;
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 2.0;
    const Captured out = Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
    EXPECT_DOUBLE_EQ(C().XEquivalentDepth(2), 120.0);
    EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 45 ****"), -1);
}

TEST(LayeringCorrection, RockAndEverythingBelowKeepPhysicalDepths) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 600.0);
    Layer_Values clay;
    clay.code = 1;
    clay.top = 0.0;
    clay.bottom = 120.0;
    clay.c_top = clay.c_bottom = 2.0;
    clay.gamma_top = clay.gamma_bottom = 0.03;
    Set_Layer(1, clay);
    Layer_Values rock = clay;
    rock.code = 10;
    rock.top = 120.0;
    rock.bottom = 240.0;
    rock.c_top = rock.c_bottom = 1000.0;
    Set_Layer(2, rock);
    Layer_Values deep = clay;
    deep.top = 240.0;
    deep.bottom = 600.0;
    Set_Layer(3, deep);
    korva::option_flags.UseLayeringCorrection = true;
    const Captured out = Capture([] { korva::Compute_Layering_Corrections(); });
    EXPECT_DOUBLE_EQ(C().XEquivalentDepth(2), 120.0);
    EXPECT_DOUBLE_EQ(C().XEquivalentDepth(3), 240.0);
    const int rule = Find_Line(out.report,
                               "-----  ----------  ----------  ----------  ----------  ----------  ----------");
    ASSERT_GE(rule, 0);
    // Layer 2 (the rock): "Yes" in the rock column, "N.A." in the integrals.
    EXPECT_EQ(out.report.at(rule + 2).substr(43), "    Yes         N.A.          N.A.    ");
}

// The curves printed at output depths are made before the first load case
// and count the stop layers above them from these marks; the correction sets
// them for this run's profile, over whatever an earlier run left.
struct Stop_Marks_Case {
    const char* profile;
    std::vector<int> codes;
    std::vector<bool> marks;
};

// Names the case in test listings.
void PrintTo(const Stop_Marks_Case& c, std::ostream* os) { *os << c.profile; }

class LayeringCorrectionStopMarks : public ::testing::TestWithParam<Stop_Marks_Case> {};

TEST_P(LayeringCorrectionStopMarks, FollowTheStopLayersOfThisRun) {
    const Stop_Marks_Case& c = GetParam();
    for (bool correction : {true, false}) {
        Reset_Soil_Records(1);
        Set_Plain_Pile(24.0, 600.0);
        const double thickness = 600.0 / static_cast<double>(c.codes.size());
        for (std::size_t k = 0; k < c.codes.size(); ++k) {
            Layer_Values v;
            v.code = c.codes[k];
            v.top = thickness * static_cast<double>(k);
            v.bottom = v.top + thickness;
            v.c_top = v.c_bottom = 2.0;
            v.gamma_top = v.gamma_bottom = 0.03;
            v.es_top = v.es_bottom = 100.0;
            v.qu_top = v.qu_bottom = 1000.0;
            Set_Layer(static_cast<int>(k) + 1, v);
        }
        korva::option_flags.UseLayeringCorrection = correction;
        korva::layering_correction_data.b_BelowCorrectionStop.fill(true);  // left by an earlier run
        Capture([] { korva::Compute_Layering_Corrections(); });
        for (std::size_t k = 0; k < c.marks.size(); ++k)
            EXPECT_EQ(C().b_BelowCorrectionStop(static_cast<int>(k) + 1), c.marks[k])
                << c.profile << ", layer " << k + 1 << (correction ? "" : ", correction off");
        EXPECT_FALSE(C().b_BelowCorrectionStop(static_cast<int>(c.codes.size()) + 1)) << c.profile;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, LayeringCorrectionStopMarks,
    ::testing::Values(Stop_Marks_Case{"soft clay, elastic subgrade, soft clay", {1, 16, 1}, {false, false, true}},
                      Stop_Marks_Case{"soft clay, weak rock, soft clay", {1, 10, 1}, {false, true, true}},
                      Stop_Marks_Case{"Piedmont, soft clay, stiff clay", {12, 1, 4}, {false, true, true}},
                      Stop_Marks_Case{"soft clay, frozen soil, soft clay", {1, 18, 1}, {false, false, false}},
                      Stop_Marks_Case{"weak rock alone", {10}, {true}},
                      Stop_Marks_Case{"soft clay alone", {1}, {false}}));

}  // namespace
